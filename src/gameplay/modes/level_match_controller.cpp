/*
 * Collects objects in pairs, remembering the first tapped one in _selectingObject. A second object
 * with the same id completes the pair, while a different one takes over the selection. Only a
 * completed pair changes and saves the progress.
 */
#include "gameplay/modes/level_match_controller.h"

#include "foundation/instances/singleton.h"
#include "foundation/utils/k_log.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/objects/level_object.h"
#include "player_state/data_manager.h"
#include "ui/screens/root/constant_ui.h"

namespace magpie {

std::shared_ptr<PlayerProgressData> LevelMatchController::ObtainProgress() {
  return Singleton::Of<DataManager>().Level.GetMatchPlayerProrgess(MapId, scriptableLevelData.get());
}

Task<> LevelMatchController::LoadLevel() {
  if (co_await LoadScene()) OpenAllAreas();
}

// For taps on objects with ids 7, 9 and 9, the first is highlighted, the second moves the
// highlight to itself, and the third collects both nines. Tapping the selected object again
// changes nothing, so it can never be paired with itself.
bool LevelMatchController::CollectObject(LevelObject& object) {
  LevelObject* selection = _selectingObject.Get();
  if (selection == &object) return false;
  if (selection && selection->ObjectId() == object.ObjectId()) {
    CollectPair(*selection, object);
    return false;
  }
  if (selection) selection->StopSelectedAnimation();
  _selectingObject = object;
  object.PlaySelectedAnimation();
  return false;
}

void LevelMatchController::CollectPair(LevelObject& first, LevelObject& second) {
  const bool tookFirst = TakeFromProgress(first);
  const bool tookSecond = TakeFromProgress(second);
  if (!tookFirst || !tookSecond) return;
  SaveProgress();
  RemoveObject(first);
  RemoveObject(second);
  LevelManager.CollectMatchedObjects(first, second);
  // Cleared last, so that the next tap starts a new pair instead of being compared with a
  // collected object.
  _selectingObject = nullptr;
}

Handle<LevelObject> LevelMatchController::GetRandomObjectInBound() {
  if (_selectingObject) {
    for (const Handle<LevelObject>& object : GetAllObjectsInBound()) {
      if (object != _selectingObject && object->ObjectId() == _selectingObject->ObjectId()) return object;
    }
  }
  // Reached when nothing is selected or no partner is within the bound.
  return BaseLevelController::GetRandomObjectInBound();
}

void LevelMatchController::OnStartLevel(int /*requirementNumber*/, int /*levelInterval*/) {
  KLog::LogError("[ToDo] Show modal level begin of the match mode");
}

// The completion was recorded with the last pair.
void LevelMatchController::OnCompleted() {
  OpenWinDialog(ConstantUI::MODAL_WIN);
}

}  // namespace magpie
