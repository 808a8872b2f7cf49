/*
 * Plays the stages of one daily run in a single controller, reusing it from stage to stage.
 * Completing a stage either finishes the run or raises _currentStage, initialises again with the
 * new level id and swaps the scene behind closed clouds. The time since the start then decides the
 * stars.
 */
#include "gameplay/modes/level_event_daily_controller.h"

#include <limits>

#include "foundation/instances/singleton.h"
#include "foundation/utils/k_log.h"
#include "foundation/utils/level_extension.h"
#include "gameplay/bounds/level_bound_controller.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "player_state/time_manager.h"
#include "services/ads/ads_placement.h"
#include "ui/screens/root/constant_ui.h"

namespace magpie {
namespace {

// Stages count from 0, so with five of them the last is 4.
constexpr int LAST_STAGE = LevelExtension::MAX_EVENT_DAILY_STAGE - 1;
constexpr auto PAUSE_BEFORE_ADVERT = 300ms;

}  // namespace

LevelEventDailyController::LevelEventDailyController(int abLevelId, int level, int levelType,
                                                     magpie::LevelManager& levelManager)
    : BaseLevelController(abLevelId, level, levelType, levelManager) {
  PlayerLevelData& record = Singleton::Of<DataManager>().Level;
  // No day is open until the home screen has been shown once.
  if (record.EventDailyData.Level == 0) record.EventDailyData.Initialize();
  // Read after the possible Initialize above, which would otherwise leave the run on day 0.
  _currentLevel = record.EventDailyData.Level;
  record.OnPlayEventDaily();
}

Task<bool> LevelEventDailyController::Initialize() {
  // Replaces the id given to the constructor, and is worked out anew for each stage from the stage
  // and the day.
  levelId = LevelExtension::GetDailyLevelId(_currentStage, _currentLevel);
  // A stage that cannot be played must not be tracked as the one being played.
  if (!co_await BaseLevelController::Initialize()) co_return false;
  LevelManager.SetLevelIdFromEventDaily(levelId);
  co_return true;
}

Task<> LevelEventDailyController::LoadLevel() {
  if (co_await LoadScene()) levelBoundController->SetBounder(0);
}

void LevelEventDailyController::OnCompleted() {
  if (_currentStage >= LAST_STAGE) {
    FinishRun();
  } else {
    LoadNextStage().Forget();
  }
}

void LevelEventDailyController::FinishRun() const {
  const DateTime start = Singleton::Of<DataManager>().Level.EventDailyData.GetStartPlayTime(_currentStage);
  // A clock set far ahead must not wrap round into a quick run.
  const auto seconds = static_cast<int>(std::min<std::int64_t>(
      Singleton::Of<TimeManager>().GetCountDownFromStart(start), std::numeric_limits<int>::max()));
  OpenWinDialog(ConstantUI::MODAL_DAILY_WIN, {seconds, PlayerEventDailyData::GetStarNumber(seconds)});
}

Task<> LevelEventDailyController::LoadNextStage() {
  ++_currentStage;
  // The clouds are still open here, so a stage that cannot be initialised leaves the current scene
  // standing and only shows the notice.
  if (!co_await Initialize()) {
    ShowComingSoon();
    co_return;
  }
  try {
    co_await ChangeScene();
    LevelManager.BeginPlay();
  } catch (const std::exception& error) {
    // Otherwise the clouds would stay closed.
    KLog::LogError(error.what());
    LevelManager.GotoHome().Forget();
  }
}

// The order matters: the old level is cleaned only after the clouds have closed, and they open
// again only once the new scene and its fog are there. The last wait lets the camera's opening
// glide run before LoadNextStage begins play.
Task<> LevelEventDailyController::ChangeScene() {
  co_await LevelManager.TriggerCloseCloud();
  co_await Delay(PAUSE_BEFORE_ADVERT, levelToken);
  LevelManager.ShowInterstitialAds(AdsPlacement::GetPlacementEvent(LevelType));
  LevelManager.CleanLevel();
  co_await LoadLevel();
  co_await LevelManager.RentFog();
  co_await LevelManager.TriggerOpenCloud();
  levelBoundController->SetBounder(0);
  LevelManager.CameraFocus();
  co_await DelayFrame(OPENING_GLIDE_FRAMES, levelToken);
}

}  // namespace magpie
