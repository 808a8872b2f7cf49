/*
 * Turns a click from the touch input into a selection or a miss mark. The subscription made in
 * OnEnable hands clicks to OnInputClick, which filters them and lets SelectTargetAt test the
 * colliders at that world point. Marks are pooled nodes that SpawnTouch borrows, shows and gives
 * back on its own, after the tap itself is finished.
 */
#include "gameplay/camera/input_controller.h"

#include "engine/core/display.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider_2d.h"
#include "engine/ui/events/event_system.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constants/constant_scene.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/camera/focus_camera_on_item.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/camera/touch_input_controller.h"
#include "gameplay/objects/level_object.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

constexpr int MISS_VIBRATION_MS = 30;
constexpr int MISS_FRAMES = 25;
constexpr int HIT_FRAMES = 30;
// The zoom at which a mark has the size of its template.
constexpr float NATURAL_ZOOM = 10;

}  // namespace

void InputController::OnEnable() {
  _camera = SingleBehaviour::Of<UIManager>().Camera();
  _onClick = SingleBehaviour::Of<InputManager>().TouchInputController().OnInputClick.Subscribe(
      [this](Vec2 position, bool isDoubleClick, bool isLongTap, int64_t finger) {
        // Tested here and not in OnInputClick, so a direct call of OnInputClick is not held back
        // by the flag.
        if (!_isDisableInput) OnInputClick(position, isDoubleClick, isLongTap, finger);
      });
}

void InputController::OnInputClick(Vec2 clickScreenPosition, bool isDoubleClick, bool isLongTap,
                                   int64_t finger) {
  if (isDoubleClick || isLongTap || FocusCameraOnItem::IsTransitionStarted() || _isPressing ||
      EventSystem::Current().IsPointerOverInterface(finger)) {
    return;
  }
  // Set before the selection runs, so that a click raised from within it is dropped by the test
  // above. Left set, it would drop all later taps too.
  _isPressing = true;
  _tapFinger = finger;
  Guarded([&] {
    if (!SelectTargetAt(ScreenToWorldPoint(clickScreenPosition)))
      OnClickError(clickScreenPosition.x, clickScreenPosition.y);
  });
  _tapFinger.reset();
  _isPressing = false;
}

bool InputController::IsPointerOverInterface() const {
  return EventSystem::Current().IsPointerOverInterface(_tapFinger);
}

bool InputController::SelectTargetAt(Vec2 worldPoint) const {
  for (const Handle<Collider2D>& hit : Collider2D::RaycastAll(worldPoint)) {
    // The collider sits on a child, while the tag and the LevelObject belong to its parent. Hits
    // that lack either are passed over, so they do not hide a target further down the list.
    const Node* parent = hit->GetNode().Parent();
    if (!parent || parent->Tag() != ConstantTag::TARGET_OBJECT) continue;
    if (auto* object = parent->GetComponent<LevelObject>()) {
      object->Select();
      return true;
    }
  }
  return false;
}

void InputController::OnClickError(float x, float y) {
  if (IsPointerOverInterface()) return;
  SingleBehaviour::Of<AudioManager>().PlayVibrate(MISS_VIBRATION_MS);
  SpawnTouch("touch_error", ScreenToWorldPoint({x, y}), MISS_FRAMES).Forget();
}

void InputController::OnClickCorrect(float x, float y) {
  SpawnTouch("touch_correct", ScreenToWorldPoint({x, y}), HIT_FRAMES).Forget();
}

Task<> InputController::SpawnTouch(std::string resourcePath, Vec2 position, int delay) {
  const Handle<Node> mark = co_await SingleBehaviour::Of<PoolManager>().Rent(resourcePath);
  // Placed and scaled before it is shown, or a reused mark could flash where it was last. At zoom
  // 15 the scale is 15 / 10 = 1.5, which keeps its size on screen.
  mark->SetPosition(position);
  mark->SetLocalScale(_camera->OrthographicSize() / NATURAL_ZOOM);
  mark->SetActive(true);
  co_await DelayFrame(delay);
  SingleBehaviour::Of<PoolManager>().Return(resourcePath, mark);
}

Vec2 InputController::ScreenToWorldPoint(Vec2 screenPoint) const {
  return _camera->ScreenToWorldPoint(screenPoint);
}

bool InputController::IsVisibleOnScreen(const Node& node) const {
  const Rect screen = Display::Current().Viewport();
  const Vec2 offset = _camera->WorldToScreenPoint(node.Position()) - screen.Center();
  // Only the node's position counts, not its extent. A width of 1081 gives a half of 540, and an
  // offset of exactly 540 is already outside.
  return std::abs(offset.x) < std::floor(screen.Width() / 2) &&
         std::abs(offset.y) < std::floor(screen.Height() / 2);
}

}  // namespace magpie
