// The home screen's first page: a card for each story map of the player's level set, and one that promises
// more. Each opening starts with the player's current level selected and in view.
#pragma once

#include <vector>

#include "foundation/messaging/subscription.h"
#include "player_state/tables/level_data.h"
#include "ui/screens/home/home_tab.h"

namespace magpie {

class HomeLevelItemView;
class ScrollRect;

class HomeMainTab final : public HomeTab {
public:
  // Fails when the level table or the card's template does not load.
  Task<> Initialize() override;
  Task<> Disable() override;

  // Selects that level's card; a locked level only gives a toast.
  void OnSelect(int levelId);
  // Shows the cards as if the player had reached that level.
  void OnCheatLevel(int level);
  void ReturnObjects();

private:
  void OnCreated() override;
  // Without a row it is the coming-soon card.
  Task<> AddCard(std::optional<LevelData::LevelEntry> row);
  void CenterCard(const HomeLevelItemView& card) const;

  RectTransform* _rectContent = nullptr;
  ScrollRect* _scrollRect = nullptr;
  int _playerLevel = 0;
  int _remoteConfigId = 0;
  std::vector<Handle<HomeLevelItemView>> _items;
  ISubscription _onCheatLevel;
};

}  // namespace magpie
