/*
 * Plays a story level whose number of finds decides how much of the map is open. Loading restores
 * the areas already reached without a dialog; afterwards each accepted find is saved and may open
 * the next area. The new-area dialog is held back while certain boosters run and is shown when the
 * booster ends.
 */
#include "gameplay/modes/level_classic_controller.h"

#include "foundation/instances/singleton.h"
#include "gameplay/bounds/level_bound_controller.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr int FINDS_BEFORE_RATING = 25;

}  // namespace

// Counts the thresholds already reached, leaving out the last one so that the result stays a valid
// area index. 19 finds give area 0, 20 give 1, 100 give 3, and 175 still give 3.
int LevelClassicController::GetStage(int progressNumber) {
  const auto next = std::upper_bound(AREA_THRESHOLDS.begin(), AREA_THRESHOLDS.end() - 1, progressNumber);
  return static_cast<int>(next - AREA_THRESHOLDS.begin());
}

std::shared_ptr<PlayerProgressData> LevelClassicController::ObtainProgress() {
  return Singleton::Of<DataManager>().Level.GetClassicPlayerProrgess(MapId, scriptableLevelData.get());
}

Task<> LevelClassicController::LoadLevel() {
  if (co_await LoadScene()) SetupMap();
}

void LevelClassicController::SetupMap() {
  _currentArea = GetStage(GetProgressNumber());
  LevelManager.TrackOpenArea(_currentArea, false);
  for (int area = 0; area <= _currentArea; ++area) {
    levelBoundController->UpdateBounder(area);
    LevelManager.DeactiveFogImmediate(area);
  }
}

bool LevelClassicController::CollectObject(LevelObject& object) {
  const bool isAccepted = TakeFromProgress(object);
  if (isAccepted) {
    SaveProgress();
    RemoveObject(object);
    OpenMap();
  }
  OpenRating();
  return isAccepted;
}

void LevelClassicController::OpenMap() {
  const int area = GetStage(GetProgressNumber());
  // Most finds stay within the current area and stop here. If area 1 is still waiting for its
  // dialog at 50 finds, its fog is lifted directly and the dialog will announce area 2.
  if (_currentArea >= area) return;
  // The dialog that is still waiting will now be this area's, and nothing else would lift that fog.
  if (_isShowNewArea) LevelManager.DeactiveFog(_currentArea);
  _currentArea = area;
  LevelManager.TrackOpenArea(area, true);
  levelBoundController->UpdateBounder(area);
  ShowModalNewArea();
}

void LevelClassicController::OpenRating() const {
  if (GetProgressNumber() == FINDS_BEFORE_RATING) UIExtension::OpenRating().Forget();
}

void LevelClassicController::ShowModalNewArea() {
  _isShowNewArea = _isShowingBooster;
  if (!_isShowNewArea) OpenDialog(ConstantUI::MODAL_OPEN_MAP, {_currentArea});
}

void LevelClassicController::OnActiveBooster(BoosterType boosterType) {
  if (boosterType != BoosterType::FIND) _isShowingBooster = true;
}

void LevelClassicController::OnDeactiveBooster(BoosterType /*boosterType*/) {
  _isShowingBooster = false;
  // The booster flag is cleared first; otherwise ShowModalNewArea would postpone the dialog again.
  if (_isShowNewArea) ShowModalNewArea();
}

// The completion was recorded with the last find.
void LevelClassicController::OnCompleted() {
  OpenWinDialog(ConstantUI::MODAL_WIN);
}

}  // namespace magpie
