/*
 * Plays one loaded scene area by area, with _currentStage choosing the camera bound, the area id
 * and the progress. OpenNewMap prepares an area, both for the first one during loading and for
 * each later one. Completing an area is stored before the win dialog opens, and moving on reuses
 * the scene.
 */
#include "gameplay/modes/level_event_zereve_controller.h"

#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/k_log.h"
#include "gameplay/bounds/level_bound_controller.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "player_state/layouts/scriptable_level_data.h"
#include "ui/screens/root/constant_ui.h"

namespace magpie {

Task<> LevelEventZereveController::LoadLevel() {
  LevelManager.SetAreaId(_currentStage);
  if (!co_await LoadScene()) co_return;
  co_await OpenNewMap();
  ResetCameraBounder();
}

Task<> LevelEventZereveController::OpenNewMap() {
  levelBoundController->SetBounder(_currentStage);
  LevelManager.SetAreaId(_currentStage);
  ShowModalNewArea();

  // The area's own rectangle: the camera's reaches into the area below, whose objects are gone.
  const Rect area = scriptableLevelData->bounders.at(_currentStage).ToRect();
  levelProgressData = co_await PlayerLevelData::GetZereveLevelProrgess(LevelType, MapId, area);
  // The level may have been left during the wait; stopping here keeps its progress from being
  // announced.
  levelToken.ThrowIfCancelled();
  if (levelProgressData) {
    GameMessenger::Publish<MessageType::ReloadLevelRequirement>(levelProgressData);
  } else {
    KLog::LogError("NOT FOUND LEVEL PROGRESS DATA TO PLAY");
  }
}

void LevelEventZereveController::ShowModalNewArea() const {
  OpenDialog(ConstantUI::MODAL_ZEREVE_AREA, {_currentStage});
}

void LevelEventZereveController::ResetCameraBounder() const {
  levelBoundController->ResetCameraBounder();
}

bool LevelEventZereveController::PrepareGlideToArea() {
  // There are no bounds to reset until the scene has provided their controller.
  if (levelBoundController) ResetCameraBounder();
  return true;
}

Task<> LevelEventZereveController::CompleteArea() {
  auto& data = Singleton::Of<DataManager>();
  co_await data.Level.EventZereveData.OnComplete();
  // Saved after the awaited OnComplete, so that the stored data includes its changes.
  data.SaveLevelData();
  OpenWinDialog(ConstantUI::MODAL_WIN);
}

bool LevelEventZereveController::HasNextArea() const {
  return scriptableLevelData->bounders.contains(_currentStage + 1);
}

Task<> LevelEventZereveController::PlayNextArea() {
  ++_currentStage;
  co_await OpenNewMap();
  if (levelProgressData) LevelManager.BeginPlay();
}

}  // namespace magpie
