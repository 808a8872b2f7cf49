// Ends a run of the daily event: its stars and time, the lucky multiplier if the run has earned coins, and
// then the way home.
//
// Arguments: the seconds played, the stars.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "player_state/wallet/resource.h"
#include "ui/dialogs/common/guarded_modal.h"

namespace magpie {

class Button;
class DailyWinRewardView;
class LuckyMultiplyReward;
class Text;
class Toggle;

class ModalDailyWin final : public GuardedModal {
public:
  void ShowReward(const Resource& reward);
  void ShowNonReward();
  Task<> OnDidShowReward();

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  Task<> SetupUI();
  void OnClickContinue();

  LuckyMultiplyReward* _luckyMultipleReward = nullptr;
  DailyWinRewardView* _rewardView = nullptr;
  Text* _textPlayedTime = nullptr;
  std::vector<Toggle*> _stars;
  Button* _buttonContinue = nullptr;

  int _playedTime = 0;
  int _starNumber = 0;
};

}  // namespace magpie
