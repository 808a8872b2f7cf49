// The home screen's page of challenges, with a pooled card for each group.
#pragma once

#include <vector>

#include "ui/screens/home/home_tab.h"

namespace magpie {

class HomeLevelChallengeGroupItem;

class HomeChallengeTab final : public HomeTab {
public:
  // Does not wait for the cards to fill. Fails when the table or the card's template does not load.
  Task<> Initialize() override;
  Task<> Disable() override;

private:
  void OnCreated() override;

  RectTransform* _rectContent = nullptr;
  std::vector<Handle<HomeLevelChallengeGroupItem>> _items;
};

}  // namespace magpie
