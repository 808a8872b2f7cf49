/*
 * Claims the reward for the run and shows one of two endings. With a reward, the multiplier takes
 * the place of the continue button until it has paid, and OnDidShowReward then leads on to the
 * ending without one. Without a reward that ending comes at once. Its continue button starts the
 * way home and closes the dialog.
 */
#include "ui/dialogs/daily_win/modal_daily_win.h"

#include <optional>

#include <fmt/core.h>

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "engine/ui/widgets/toggle.h"
#include "foundation/instances/singleton.h"
#include "foundation/utils/k_log.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "player_state/time_manager.h"
#include "ui/dialogs/daily_win/daily_win_reward_view.h"
#include "ui/dialogs/daily_win/lucky_multiply_reward.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

// About one second at 60 frames per second.
constexpr int FRAMES_AFTER_PAYMENT = 60;

}  // namespace

void ModalDailyWin::OnCreated() {
  _luckyMultipleReward = Find<LuckyMultiplyReward>("luckyMultipleReward");
  _rewardView = Find<DailyWinRewardView>("rewardView");
  _textPlayedTime = Find<Text>("textPlayedTime");
  _stars = Find("stars")->GetComponentsInChildren<Toggle>();
  _buttonContinue = Find<Button>("buttonContinue");
}

Task<> ModalDailyWin::Initialize(ViewArgs args) {
  _playedTime = args.GetOr(0, 0);
  _starNumber = args.GetOr(1, 0);
  // Not awaited, so Initialize does not wait for the claim to finish.
  SetupUI().Forget();
  AddGuardedListener(*_buttonContinue, [this] { OnClickContinue(); });
  return {};
}

Task<> ModalDailyWin::SetupUI() {
  // With 2 stars, the toggles at index 0 and 1 are on and the rest are off.
  for (int index = 0; Toggle * star : _stars) star->SetOn(index++ < _starNumber);
  _textPlayedTime->SetText(Singleton::Of<TimeManager>().GetTimeForDisplay(_playedTime));
  _rewardView->SetActive(false);

  std::optional<Resource> reward;
  try {
    reward = co_await Singleton::Of<DataManager>().Level.EventDailyData.ClaimRewards(_playedTime);
  } catch (const std::exception& error) {
    // The way home must show all the same.
    KLog::LogError(error.what());
  }
  // Still empty after an exception, so a failed claim ends like a run that earned nothing.
  if (reward) {
    ShowReward(*reward);
  } else {
    ShowNonReward();
  }
}

void ModalDailyWin::ShowReward(const Resource& reward) {
  // Hidden so that the player settles the reward before leaving; ShowNonReward brings it back.
  _buttonContinue->SetActive(false);
  _luckyMultipleReward->SetActive(true);
  _luckyMultipleReward->Setup(reward, [this] { OnDidShowReward().Forget(); });
}

void ModalDailyWin::ShowNonReward() {
  _luckyMultipleReward->SetActive(false);
  Find("farewell")->SetActive(true);
  _buttonContinue->SetActive(true);
}

Task<> ModalDailyWin::OnDidShowReward() {
  // The stars that have been paid for are saved with their coins, or a restart could claim them again.
  Singleton::Of<DataManager>().SaveLevelData();
  co_await DelayFrame(FRAMES_AFTER_PAYMENT, *this);
  // The number that was really paid: 50 coins at a factor of 8 read "+400", the plain reward
  // "+50".
  Find<Text>("textEarned")->SetText(fmt::format("+{}", _luckyMultipleReward->PaidNumber()));
  Find("earned")->SetActive(true);
  ShowNonReward();
}

void ModalDailyWin::OnClickContinue() {
  Levels().GotoHome().Forget();
  UIExtension::CloseModal(*this).Forget();
}

}  // namespace magpie
