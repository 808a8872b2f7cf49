// A row of chests, one for each star of the daily event, which open one by one.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class DailyWinRewardItemView;

class DailyWinRewardView final : public Component {
public:
  // Shows open the chests of the stars won today.
  void Initialize(std::function<void(const Resource&)> onDidShowReward);
  void SetupUI(int openedRewardNumber);
  // Opens the next star's chest and then reports what was in it. Nothing happens when no star is left.
  Task<> ShowReward();

private:
  void OnCreated() override;

  std::vector<DailyWinRewardItemView*> _items;
  std::function<void(const Resource&)> _onDidShowReward;
};

}  // namespace magpie
