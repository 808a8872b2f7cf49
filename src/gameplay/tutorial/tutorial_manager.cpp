/*
 * Runs the tutorial's steps in order from a list that Initialize builds. ShowTutorial and
 * NextTutorial both look for the next step that is willing to show, and when none is left they end
 * in CompleteTutorial, which also serves Abandon. That one place stops the current step and gives
 * back the screen, the taps and the camera. LateUpdate watches the level's token and keeps a
 * visible spotlight in its place on the canvas.
 */
#include "gameplay/tutorial/tutorial_manager.h"

#include "engine/scene/camera.h"
#include "engine/scene/node_tweens.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/canvas/rect_transform.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "gameplay/camera/input_controller.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/camera/touch_camera.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/tutorial/list_item_tutorial_step.h"
#include "gameplay/tutorial/pick_object_tutorial_step.h"
#include "gameplay/tutorial/use_booster_tutorial_step.h"
#include "gameplay/tutorial/zoom_camera_tutorial_step.h"
#include "player_state/data_manager.h"
#include "services/attribution/apps_flyer_manager.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

constexpr int FRAMES_BETWEEN_STEPS = 10;
constexpr float FOCUS_SECONDS = 0.5f;
constexpr float SHADE_ALPHA = 0.7f;
// How much wider the hole is when it appears and when it goes.
constexpr float WIDE_HOLE = 2;

}  // namespace

void TutorialManager::OnCreated() {
  _spotlight = Find("spotlight");
  _circleMask = Find("circleMask");
  _blackMask = Find<SpriteRenderer>("blackMask");
}

void TutorialManager::Initialize() {
  _currentStep = 0;
  _steps.clear();
  if (Singleton::Of<DataManager>().Level.Level > LEVEL_TUTORIAL) return;
  _steps = {std::make_shared<PickObjectTutorialStep>(PICK_STEP),
            std::make_shared<ListItemTutorialStep>(TARGET_STEP),
            std::make_shared<ZoomCameraTutorialStep>(PINCH_STEP),
            std::make_shared<UseBoosterTutorialStep>(BOOSTER_STEP)};
}

Task<> TutorialManager::ShowTutorial() {
  _level = SingleBehaviour::Of<LevelManager>().LevelToken();
  _isShowingTutorial = true;
  // Cleared for each run, so that a run in which no step can show is not reported as completed.
  _enableShowTutorial = false;
  ShowFirstPossibleStep();
  co_return;
}

Task<> TutorialManager::NextTutorial() {
  if (!_isShowingTutorial) {
    CompleteTutorial();
    co_return;
  }
  // Moved on before the wait: a tutorial that ends meanwhile stops the coming step, which is
  // harmless, and not the finished one.
  ++_currentStep;
  co_await DelayFrame(FRAMES_BETWEEN_STEPS, _level);
  // The tutorial may have been ended during the wait.
  if (_isShowingTutorial) ShowFirstPossibleStep();
}

void TutorialManager::ShowFirstPossibleStep() {
  for (; _currentStep < _steps.size(); ++_currentStep) {
    if (!_steps[_currentStep]->IsCanShow()) continue;
    _enableShowTutorial = true;
    _steps[_currentStep]->ShowTutorial().Forget();
    return;
  }
  CompleteTutorial();
}

void TutorialManager::CompleteTutorial() {
  // After the last step the index equals the size, and there is nothing to stop.
  if (_currentStep < _steps.size()) _steps[_currentStep]->Stop();
  _isShowingTutorial = false;
  // Past the end, so that a second call stops no step again.
  _currentStep = _steps.size();
  _spotlight->SetActive(false);
  AllowCamera(true);
  AllowTaps(true);
  GameMessenger::Publish<MessageType::TutorialEnableInteraction>(true);
  // The exchange lets one run report at most once; Abandon clears the flag beforehand and so
  // reports nothing.
  if (std::exchange(_enableShowTutorial, false))
    Singleton::Of<AppsFlyerManager>().SendCompleteTutorialEvent();
}

void TutorialManager::Abandon() {
  if (!_isShowingTutorial) return;
  _enableShowTutorial = false;
  CompleteTutorial();
}

void TutorialManager::LateUpdate() {
  // Called every frame once the level is gone, which does nothing after the first time.
  if (_level.IsCancelled()) Abandon();
  if (_spotlight->IsActiveSelf()) PlaceSpotlight();
}

Task<> TutorialManager::ShowFocus(Vec2 worldPosition, Vec2 size) {
  _focusOnCanvas = SingleBehaviour::Of<UIManager>().RectCanvas().WorldToLocal(worldPosition);
  // LateUpdate moves only an active spotlight, so it has to be placed before it is switched on.
  PlaceSpotlight();
  UIExtension::SetAlpha(*_blackMask, 0);
  // The hole starts at twice its size and closes in while the shade darkens: a size of 3 shrinks
  // from 6 to 3.
  _circleMask->SetLocalScale(size * WIDE_HOLE);
  _spotlight->SetActive(true);
  co_await Tween::Sequence()
      .Append(DoFade(*_blackMask, SHADE_ALPHA, FOCUS_SECONDS))
      .Join(DoScale(*_circleMask, size, FOCUS_SECONDS));
}

Task<> TutorialManager::HideFocus() {
  UIExtension::SetAlpha(*_blackMask, 0);
  co_await DoScale(*_circleMask, _circleMask->LocalScale() * WIDE_HOLE, FOCUS_SECONDS);
  _spotlight->SetActive(false);
}

Vec2 TutorialManager::FocusPosition() const {
  return SingleBehaviour::Of<UIManager>().RectCanvas().GetNode().LocalToWorld().Point(_focusOnCanvas);
}

void TutorialManager::PlaceSpotlight() const {
  _spotlight->SetPosition(FocusPosition());
  // Grows with the camera's view, which keeps the size on the screen constant: 1 at GLIDE_ZOOM,
  // and 2 when the camera shows twice as much.
  _spotlight->SetLocalScale(SingleBehaviour::Of<UIManager>().Camera().OrthographicSize() /
                            LevelManager::GLIDE_ZOOM);
}

void TutorialManager::AllowTaps(bool isAllowed) {
  SingleBehaviour::Of<InputController>().DisableInputFromTutorial(!isAllowed);
}

void TutorialManager::AllowCamera(bool isAllowed) {
  SingleBehaviour::Of<InputManager>().TouchCamera().DisableDragAndPinchFromTutorial(!isAllowed);
}

}  // namespace magpie
