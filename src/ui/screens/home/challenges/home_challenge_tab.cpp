/*
 * Fills the challenge tab with one pooled item for each group in the table, and gives them all
 * back when the tab is disabled.
 */
#include "ui/screens/home/challenges/home_challenge_tab.h"

#include "engine/ui/canvas/rect_transform.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/pools/pool_manager.h"
#include "player_state/require_table.h"
#include "ui/screens/home/challenges/home_level_challenge_group_item.h"
#include "ui/screens/root/constant_ui.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

Task<> HomeChallengeTab::Initialize() {
  const auto table = co_await RequireTable<LevelChallengeGroupData>();
  for (const auto& [groupId, group] : table->data) {
    const auto item = co_await SingleBehaviour::Of<PoolManager>().Rent<HomeLevelChallengeGroupItem>(
        ConstantUI::LEVEL_CHALLENGE_GROUP_ITEM);
    // Not awaited, so a slow item does not hold up the renting of the next.
    item->Initialize(group).Forget();
    UIExtension::SetParent(item->GetNode(), _rectContent->GetNode());
    _items.push_back(item);
  }
}

Task<> HomeChallengeTab::Disable() {
  PoolManager& pools = SingleBehaviour::Of<PoolManager>();
  // The key has to be the one used in Rent, so that the items go back to the pool they came from.
  for (const auto& item : _items) pools.Return(ConstantUI::LEVEL_CHALLENGE_GROUP_ITEM, item);
  // Emptied so that a second Disable does not return the same items twice.
  _items.clear();
  return {};
}

void HomeChallengeTab::OnCreated() {
  _rectContent = Find<RectTransform>("content");
}

}  // namespace magpie
