// What the gameplay screen does as time goes by: the level's clock and the interstitials.
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/lifecycle/game_manager.h"
#include "foundation/tick/time_update_service.h"
#include "foundation/utils/k_log.h"
#include "foundation/utils/level_extension.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "player_state/time_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/screens/game_play/screen_game_play.h"
#include "ui/screens/game_play/views/gameplay_stage_view.h"
#include "ui/screens/game_play/views/gameplay_star_view.h"
#include "ui/screens/game_play/views/gameplay_time_view.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

Task<> ScreenGamePlay::UpdateAtFixedInterval() {
  UpdateTimeLevel();
  _pacing.UpdateTimeTriggerAds();
  return {};
}

void ScreenGamePlay::SetupTime() {
  ShowTime(_levelManager->LvlInterval);
  if (_levelType != LevelType::EVENT_DAILY) return;
  // The run's clock goes on between its stages, so a later one must not open at zero with three stars.
  if (LevelExtension::GetDailyStage(_levelId) > 0) {
    StartDailyTime();
  } else {
    ShowTime(0);
  }
}

void ScreenGamePlay::StartLevelTime(int interval) {
  switch (_levelType) {
    case LevelType::CLASSIC:
    case LevelType::MATCH:
      _pacing.Arm();
      RegisterTime();
      break;
    case LevelType::EVENT_BLACK_WHITE:
      break;
    case LevelType::EVENT_DAILY:
      StartDailyTime();
      break;
    default:
      StartCountdown(interval);
  }
}

void ScreenGamePlay::StartDailyTime() {
  const int stage = LevelExtension::GetDailyStage(_levelId);
  _stageView->UpdateUI(stage);
  if (!_dailyStartTime)
    _dailyStartTime = Singleton::Of<DataManager>().Level.EventDailyData.GetStartPlayTime(stage);
  _clock.StartStopwatch(*_dailyStartTime);
  ShowTime(_clock.Read());
  RegisterTime();
}

void ScreenGamePlay::StartCountdown(int interval) {
  // After a pause the face is right as it stands, and the interval would make it jump back by a second.
  if (std::exchange(_pausedInterval, std::nullopt) != interval || interval <= 0) ShowTime(interval);
  if (interval <= 0) {
    StopLevelTime();
    _levelManager->ChangeState(GameState::TIMEUP);
    return;
  }
  _clock.StartCountdown(interval);
  RegisterTime();
  // The player can have gone away while the dialog that starts the countdown was closing.
  if (_levelManager->State() == GameState::PAUSE) PauseLevelTime(true);
}

void ScreenGamePlay::PauseLevelTime(bool isPaused) {
  if (!isPaused) return;
  UnregisterTime();
  if (const std::optional<int> interval = _clock.Pause()) {
    _pausedInterval = interval;
    _levelManager->SetTime(*interval);
  }
}

void ScreenGamePlay::UpdateTimeLevel() {
  if (!_clock.IsRunning()) return;
  // A countdown is beaten by the last find; the stopwatch runs until the win, by which the run is judged.
  const bool isOver = _clock.IsCountingDown() ? _levelManager->GetRemainTargetNumber() == 0
                                              : _levelManager->State() == GameState::WIN;
  if (isOver) {
    StopLevelTime();
    return;
  }

  const std::int64_t seconds = _clock.Read();
  ShowTime(seconds);
  if (_clock.IsCountingDown() && seconds <= 0) {
    StopLevelTime();
    _levelManager->ChangeState(GameState::TIMEUP);
  }
}

void ScreenGamePlay::StopLevelTime() {
  _clock.Stop();
  UnregisterTime();
}

void ScreenGamePlay::ShowTime(std::int64_t seconds) {
  _currentTimeView->UpdateText(Singleton::Of<TimeManager>().GetTimeForDisplay(seconds));
  if (_levelType == LevelType::EVENT_DAILY) _starView->UpdateUI(seconds);
}

void ScreenGamePlay::RegisterTime() {
  // The tick calls once for each registration.
  UnregisterTime();
  SingleBehaviour::Of<GameManager>().TimeUpdateService().Register(*this);
}

void ScreenGamePlay::UnregisterTime() {
  SingleBehaviour::Of<GameManager>().TimeUpdateService().Unregister(*this);
}

void ScreenGamePlay::OnFlyingItemReached() {
  if (_pacing.TakeDueAdvert()) ShowActivityAds();
}

void ScreenGamePlay::ShowActivityAds() {
  KLog::Log("[Gameplay Ads] Active interstitial ads in game");
  if (Singleton::Of<AdsManager>().IsReadyInterstitialAd()) {
    UIExtension::ShowActivity({ConstantUI::ACTIVITY_SHOW_ADS});
  } else {
    _pacing.OnShowAdsFailed();
  }
}

}  // namespace magpie
