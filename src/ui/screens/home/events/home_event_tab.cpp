/*
 * Pairs the event cards under the tab's node with a fixed list of types by position, so both must
 * keep the same order. The event data is updated first because the cards read it.
 */
#include "ui/screens/home/events/home_event_tab.h"

#include <algorithm>
#include <array>

#include "foundation/constants/level_type.h"
#include "foundation/instances/singleton.h"
#include "player_state/data_manager.h"
#include "ui/screens/home/events/home_event_group_item.h"

namespace magpie {
namespace {

constexpr std::array CARD_TYPES{LevelType::EVENT_DAILY, LevelType::EVENT_ZEREVE,
                                LevelType::EVENT_BLACK_WHITE};

}  // namespace

Task<> HomeEventTab::Initialize() {
  co_await Singleton::Of<DataManager>().Level.InitializeEvent();
  _items = GetNode().GetComponentsInChildren<HomeEventGroupItem>();
  // Stops at the shorter of the two lists.
  for (std::size_t i = 0; i < std::min(_items.size(), CARD_TYPES.size()); ++i) {
    _items[i]->Initialize(CARD_TYPES.at(i));
  }
}

}  // namespace magpie
