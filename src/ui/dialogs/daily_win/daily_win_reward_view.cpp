/*
 * Opens as many chests as there are stars, and later plays the next one with a reward read from a
 * table. The star count is both the number of open chests and the zero-based index of the next.
 */
#include "ui/dialogs/daily_win/daily_win_reward_view.h"

#include "foundation/instances/singleton.h"
#include "player_state/data_manager.h"
#include "player_state/require_table.h"
#include "player_state/tables/level_event_daily_reward.h"
#include "ui/dialogs/daily_win/daily_win_reward_item_view.h"

namespace magpie {

void DailyWinRewardView::OnCreated() {
  _items = GetNode().GetComponentsInChildren<DailyWinRewardItemView>();
}

void DailyWinRewardView::Initialize(std::function<void(const Resource&)> onDidShowReward) {
  _onDidShowReward = std::move(onDidShowReward);
  SetupUI(Singleton::Of<DataManager>().Level.EventDailyData.StarNumber);
}

void DailyWinRewardView::SetupUI(int openedRewardNumber) {
  for (int index = 0; DailyWinRewardItemView * item : _items) {
    if (index++ < openedRewardNumber) {
      item->SetOpen();
    } else {
      item->SetClose();
    }
  }
}

Task<> DailyWinRewardView::ShowReward() {
  const auto rewards = co_await RequireTable<LevelEventDailyReward>();
  const int stars = Singleton::Of<DataManager>().Level.EventDailyData.StarNumber;
  // Keeps the index inside the row. With 2 stars, chests 0 and 1 are open, index 2 is played and
  // the table is asked for reward 3.
  if (stars < 0 || stars >= std::ssize(_items)) co_return;
  const Resource* reward = rewards->GetRewards(stars + 1);
  if (!reward) co_return;
  co_await _items[static_cast<size_t>(stars)]->ShowReward(*reward);
  // Reported after the animation has ended; the callback may be empty.
  if (_onDidShowReward) _onDidShowReward(*reward);
}

}  // namespace magpie
