// The home screen's page of events. Its template holds their cards: daily, weekly, black and white.
#pragma once

#include <vector>

#include "ui/screens/home/home_tab.h"

namespace magpie {

class HomeEventGroupItem;

class HomeEventTab final : public HomeTab {
public:
  // Brings the events up to date first.
  Task<> Initialize() override;
  Task<> Disable() override { return {}; }
  // Event cards have no selection.
  void OnSelect(int /*levelId*/) {}

private:
  std::vector<HomeEventGroupItem*> _items;
};

}  // namespace magpie
