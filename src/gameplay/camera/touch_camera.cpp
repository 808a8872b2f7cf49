/*
 * Works out where the main camera stands from gestures, wheel, keys and leftover speed. Gesture
 * events lead to Grab, Hold and Release; while nothing is held and no glide runs, Update reads the
 * mouse and keys, eases the wheel zoom and then coasts. SetPose, the way in for other code, drops
 * speed, wheel zoom and grip, and a gesture still in progress then takes a new grip. Changes to
 * BoundaryMin and BoundaryMax count only after ResetCameraBoundaries.
 */
#include "gameplay/camera/touch_camera.h"

#include "engine/core/display.h"
#include "engine/core/frame_time.h"
#include "engine/core/input.h"
#include "engine/scene/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/navigation/modal_container.h"
#include "gameplay/camera/focus_camera_on_item.h"
#include "gameplay/camera/touch_input_controller.h"
#include "ui/screens/root/constant_ui.h"

namespace magpie {
namespace {

// Lengths and speeds are given as shares of the zoom, which makes them the same on screen at every zoom.
constexpr float SPRING_MARGIN = 0.045f;
constexpr float RESTING_SPEED = 0.02f;
// At zoom 10 the top speed is 70 world units a second, and a coast below 0.2 is cut to zero.
constexpr float TOP_SPEED = 7;
constexpr float KEY_SPEED = 1.3f;
constexpr float AT_REST_DISTANCE = 0.0002f;
// How many margins a finger pulls to stretch the margin by two thirds.
constexpr float RUBBER_STIFFNESS = 3;

// What is left after one frame.
constexpr float COAST_KEEP = 0.94f;
constexpr float BRAKE_KEEP = 0.6f;
constexpr float SPRING_KEEP = 0.82f;
constexpr float WHEEL_KEEP = 0.72f;

constexpr float ZOOM_PER_NOTCH = 1.18f;
// A held key changes the zoom target by a factor of 1.18 to the power 0.12, about 2 percent a
// frame.
constexpr float NOTCHES_PER_KEY_FRAME = 0.12f;
constexpr float ZOOM_REACHED = 0.005f;

Camera& MainCamera() {
  return *Handle<Camera>(Camera::Main());
}

float ClampZoom(float zoom) {
  return std::clamp(zoom, TouchCamera::CamZoomMin(), TouchCamera::CamZoomMax());
}

float KeyAxis(const Input& input, Key less, Key more) {
  return (input.IsHeld(more) ? 1.0f : 0.0f) - (input.IsHeld(less) ? 1.0f : 0.0f);
}

}  // namespace

float TouchCamera::CamZoom() const {
  return MainCamera().OrthographicSize();
}

void TouchCamera::SetCamZoom(float zoom) {
  SetPose(ClampToLimits(Position(), zoom, false), Rotation(), zoom);
}

Vec2 TouchCamera::Position() const {
  return MainCamera().GetNode().Position();
}

float TouchCamera::Rotation() const {
  return MainCamera().GetNode().LocalRotation();
}

void TouchCamera::SetPose(Vec2 position, float rotation, float zoom) {
  MainCamera().GetNode().SetLocalRotation(rotation);
  Place(position, zoom);
  _speed = Vec2(0);
  _wheelZoom.reset();
  _grip.reset();
}

Vec2 TouchCamera::ClampToLimits(Vec2 position, float zoom, bool includeSpringBackMargin) const {
  // Half the view, plus the margin if asked for. With aspect 0.5 and zoom 10 it is 5 by 10, and
  // the margin adds 0.45 to both.
  const Vec2 reach = (Vec2(MainCamera().Aspect(), 1) + (includeSpringBackMargin ? SPRING_MARGIN : 0)) * zoom;
  // Along an axis on which the view is larger than the boundary, the camera stays in the middle.
  const Vec2 center = _boundary.Center();
  // On an axis from 0 to 40, a reach of 10 allows 10 to 30. A reach of 25 would give the crossed
  // bounds 25 and 15; the centre turns both into 20.
  return Min(Max(position, Min(_boundary.min + reach, center)), Max(_boundary.max - reach, center));
}

void TouchCamera::ResetCameraBoundaries() {
  _boundary = {BoundaryMin, BoundaryMax};
}

bool TouchCamera::CanZoom() {
  const auto* modals = ViewContainer::FindByName<ModalContainer>(ConstantUI::MODALS);
  return modals && modals->IsEmpty();
}

void TouchCamera::DisableDragAndPinchFromTutorial(bool isDisable) {
  _isDisabled = isDisable;
  if (!isDisable) return;
  // Update goes on running while disabled, so a camera let go in the margin still springs back.
  Release(Vec2(0));
  _wheelZoom.reset();
}

void TouchCamera::OnStart() {
  auto& input = GetNode().RequireComponent<TouchInputController>();
  // A touch catches a coasting camera at once, before it is known whether it becomes a tap or a
  // drag.
  _gestures.push_back(input.OnFingerDown.Subscribe([this] { _speed = Vec2(0); }));
  // One finger has no distance, so a constant 1 stands in and the zoom ratio in Hold stays 1.
  _gestures.push_back(input.OnDragStart.Subscribe([this](Vec2 start) { Grab(start, 1); }));
  _gestures.push_back(input.OnDragUpdate.Subscribe([this](Vec2, Vec2 current, Vec2) {
    if (!_isModalTransition) Hold(current, 1);
  }));
  _gestures.push_back(input.OnDragStop.Subscribe([this](Vec2 speed) { Release(speed); }));
  _gestures.push_back(
      input.OnPinchStart.Subscribe([this](Vec2 center, float distance) { Grab(center, distance); }));
  _gestures.push_back(
      input.OnPinchUpdate.Subscribe([this](Vec2 center, float distance) { Hold(center, distance); }));
  _gestures.push_back(input.OnPinchStop.Subscribe([this] { Release(Vec2(0)); }));
}

void TouchCamera::Update() {
  if (_isHeld || FocusCameraOnItem::IsTransitionStarted()) return;
  ReadMouseAndKeys();
  ZoomToWheel();
  Coast();
}

void TouchCamera::Grab(Vec2 screenPoint, float fingerDistance) {
  // Disabling releases the scene and this line prevents a new hold, so a held scene is never
  // disabled. Hold relies on that when it takes a fresh grip and reads it straight away.
  if (_isDisabled) return;
  _isHeld = true;
  _wheelZoom.reset();
  _grip = Grip{MainCamera().ScreenToWorldPoint(screenPoint), CamZoom(), std::max(fingerDistance, 1.0f)};
}

void TouchCamera::Hold(Vec2 screenPoint, float fingerDistance) {
  if (!_isHeld || FocusCameraOnItem::IsTransitionStarted()) return;
  // Something else has moved the camera under the fingers.
  if (!_grip) Grab(screenPoint, fingerDistance);
  // Measured from the grip, not from the last frame: gripped at zoom 12 with the fingers 200
  // pixels apart, 300 pixels give 12 * 200 / 300 = 8. The minimum of 1 pixel avoids a division by
  // zero.
  const float zoom = ClampZoom(_grip->zoom * _grip->fingerDistance / std::max(fingerDistance, 1.0f));
  Place(Stretch(PositionFor(_grip->worldPoint, screenPoint, zoom), zoom), zoom);
}

void TouchCamera::Release(Vec2 screenSpeed) {
  // The camera moves against the finger, so that the scene moves with it. A release without a hold
  // leaves no speed.
  _speed = _isHeld ? -MainCamera().WorldToScreen().Inverse().Vector(screenSpeed) : Vec2(0);
  const float excess = Length(_speed) / (TOP_SPEED * CamZoom());
  // Both axes shrink alike, which keeps the direction: at twice the top speed the vector is
  // halved.
  if (excess > 1) _speed /= excess;
  _isHeld = false;
  _grip.reset();
}

void TouchCamera::ReadMouseAndKeys() {
  const Input& input = Input::Current();
  if (_isDisabled || !input.Touches().empty() || !CanZoom()) return;
  // The keys have no pointer: they work while the scene is what the middle of the screen shows.
  const Vec2 middle = Display::Current().Viewport().Center();
  const Vec2 pan{KeyAxis(input, Key::Left, Key::Right), KeyAxis(input, Key::Down, Key::Up)};
  const float notches = input.Wheel() + KeyAxis(input, Key::ZoomOut, Key::ZoomIn) * NOTCHES_PER_KEY_FRAME;
  const bool snaps = input.WasPressed(Key::MiddleMouse);
  const Vec2 point = input.Wheel() != 0 ? input.WheelPosition() : middle;
  if ((pan == Vec2(0) && notches == 0 && !snaps) || EventSystem::IsOverInterface(point)) return;

  if (snaps) GetNode().RequireComponent<FocusCameraOnItem>().MouseSnapCamZoom();
  // Set, not added, so a held key gives a steady speed and letting go leaves a coast.
  if (pan != Vec2(0)) _speed = pan * KEY_SPEED * CamZoom();
  if (notches != 0) {
    // Further notches build on the target still being approached, so a quick turn of the wheel
    // counts in full.
    const float from = _wheelZoom ? _wheelZoom->target : CamZoom();
    _wheelZoom = WheelZoom{point, ClampZoom(from / std::pow(ZOOM_PER_NOTCH, notches))};
  }
}

void TouchCamera::ZoomToWheel() {
  if (!_wheelZoom) return;
  const auto [screenPoint, target] = *_wheelZoom;
  // Covers 28 percent of the way each frame: from 10 towards 5 it goes to 8.6, then 7.59. It would
  // only creep closer, hence the jump at the end.
  float zoom = Lerp(target, CamZoom(), WHEEL_KEEP);
  if (std::abs(zoom - target) < ZOOM_REACHED) {
    zoom = target;
    _wheelZoom.reset();
  }
  const Vec2 worldPoint = MainCamera().ScreenToWorldPoint(screenPoint);
  Place(ClampToLimits(PositionFor(worldPoint, screenPoint, zoom), zoom, true), zoom);
}

void TouchCamera::Coast() {
  const float zoom = CamZoom();
  Vec2 position = Position();
  // A camera without speed is not clamped here. If new boundaries leave it outside, the spring
  // below draws it in instead of a jump.
  if (_speed != Vec2(0)) position = ClampToLimits(position + _speed * float{FrameTime::STEP}, zoom, false);

  const Vec2 rest = ClampToLimits(position, zoom, true);
  // Clamping leaves an allowed coordinate unchanged, so the exact comparison holds. An axis in the
  // margin loses 40 percent of its speed a frame, a free one 6.
  for (const int axis : {0, 1}) _speed[axis] *= position[axis] == rest[axis] ? COAST_KEEP : BRAKE_KEEP;
  if (Length(_speed) < RESTING_SPEED * zoom) _speed = Vec2(0);
  Place(Distance(position, rest) < AT_REST_DISTANCE * zoom ? rest : Lerp(rest, position, SPRING_KEEP), zoom);
}

Vec2 TouchCamera::PositionFor(Vec2 worldPoint, Vec2 screenPoint, float zoom) const {
  // The offset from the camera to the point scales with the zoom. An offset of (4, 2) at zoom 10
  // is (2, 1) at zoom 5, so world point (20, 20) needs the camera at (18, 19).
  return worldPoint - (MainCamera().ScreenToWorldPoint(screenPoint) - Position()) * (zoom / CamZoom());
}

Vec2 TouchCamera::Stretch(Vec2 position, float zoom) const {
  const float margin = SPRING_MARGIN * zoom;
  Vec2 stretched = ClampToLimits(position, zoom, true);
  for (const int axis : {0, 1}) {
    // At zoom 10 the margin is 0.45, and a pull of 1.35 past the resting limit moves the camera
    // about 0.28. A longer pull gets closer to 0.45 without passing it.
    const float pull = position[axis] - stretched[axis];
    stretched[axis] +=
        std::copysign(margin * (1 - std::exp(-std::abs(pull) / (margin * RUBBER_STIFFNESS))), pull);
  }
  // Where the view is larger than the boundary, this puts the axis back on the centre and undoes
  // the stretch.
  return ClampToLimits(stretched, zoom, false);
}

void TouchCamera::Place(Vec2 position, float zoom) const {
  MainCamera().GetNode().SetPosition(position);
  MainCamera().SetOrthographicSize(zoom);
}

}  // namespace magpie
