/*
 * Loads one grey material, then the scene, and shares that material with the scenery and with each
 * object placed through LoadObject. The material has to come first, because an object placed while
 * it is null is not given the grey look. Completion is recorded before the win dialog opens.
 */
#include "gameplay/modes/level_black_white_controller.h"

#include "engine/scene/renderer.h"
#include "foundation/instances/singleton.h"
#include "foundation/loading/game_loader.h"
#include "gameplay/bounds/level_bound_controller.h"
#include "gameplay/objects/base_object_visual.h"
#include "gameplay/objects/level_object.h"
#include "player_state/data_manager.h"
#include "ui/screens/root/constant_ui.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {

Task<> LevelBlackWhiteController::LoadLevel() {
  if (isInitialized) co_await LoadMaterial();
  if (!co_await LoadScene()) co_return;
  for (Renderer* scenery : levelBoundController->GetNode().GetComponentsInChildren<Renderer>()) {
    scenery->GetMaterial().Share(_bwMaterial);
  }
  OpenAllAreas();
}

Task<> LevelBlackWhiteController::LoadMaterial() {
  if (!_bwMaterial) _bwMaterial = co_await GameLoader::Load<Material>("black_white");
  if (!_bwMaterial) throw std::runtime_error("The level needs the material black_white");
  // Set on each call, also when the material is already held, so that whatever shares it starts at
  // 0, which is grey.
  _bwMaterial->SetFloat(BaseObjectVisual::COLOR_FADE, 0);
}

Task<> LevelBlackWhiteController::LoadObject(LevelObjectData objectData, Handle<Node> parent) {
  const Handle<LevelObject> object = co_await PlaceObject(objectData, parent);
  if (_bwMaterial) object->SetupVisualMaterial(_bwMaterial);
  AddObjectOnMap(objectData.IdOnMap, *object);
}

void LevelBlackWhiteController::OnCompleted() {
  Singleton::Of<DataManager>().Level.OnCompletedBlackWhiteLevel(levelId);
  OpenWinDialog(ConstantUI::MODAL_WIN);
}

void LevelBlackWhiteController::ShowComingSoon() const {
  ToastUtils::Show("COMING SOON!");
}

}  // namespace magpie
