#include "gameplay/camera/touch_input_controller.h"

#include "engine/core/display.h"
#include "engine/core/frame_time.h"
#include "engine/core/input.h"
#include "engine/ui/events/event_system.h"

namespace magpie {
namespace {

// Distances in canvas units, so that they feel the same on every screen.
constexpr float TAP_SLOP = 28;
// Well under the distance between two targets at the widest zoom.
constexpr float DOUBLE_TAP_SLOP = 24;
constexpr int DOUBLE_TAP_FRAMES = 18;
constexpr int LONG_TAP_FRAMES = 45;
// The newest frame's share in a finger's speed.
constexpr float SPEED_SMOOTHING = 0.4f;

float ToPixels(float canvasUnits) {
  return canvasUnits * Display::Current().Viewport().Width() / Display::REFERENCE_SIZE.x;
}

}  // namespace

void TouchInputController::Update() {
  const std::span<const Touch> touches = Input::Current().Touches();
  for (const Touch& touch : touches) Follow(touch);

  // A finger may move and lift within one frame, so the gesture is brought up to date before any lifts.
  if (_gesture == Gesture::Drag && _fingers.size() > 1) StopGesture(Vec2(0));
  if (_gesture == Gesture::None) StartGesture();
  UpdateGesture();

  for (const Touch& touch : touches) {
    const auto finger = std::ranges::find(_fingers, touch.finger, &Finger::id);
    if (touch.IsDown() || finger == _fingers.end()) continue;
    Lift(*finger, touch.phase == TouchPhase::Cancelled);
    _fingers.erase(finger);
  }
}

void TouchInputController::Follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    if (EventSystem::IsOverInterface(touch.position)) return;
    _fingers.push_back({.id = touch.finger,
                        .start = touch.position,
                        .position = touch.position,
                        .downFrame = FrameTime::Frame()});
    OnFingerDown.Invoke();
    return;
  }
  const auto finger = std::ranges::find(_fingers, touch.finger, &Finger::id);
  if (finger == _fingers.end()) return;
  finger->position = touch.position;
  // A lift is often reported a frame after the last move, which says nothing about the speed.
  if (touch.IsDown()) {
    finger->speed = Lerp(finger->speed, touch.delta * float{FrameTime::FRAMES_PER_SECOND}, SPEED_SMOOTHING);
  }
}

void TouchInputController::Lift(const Finger& finger, bool isCancelled) {
  StopGesture(isCancelled ? Vec2(0) : finger.speed);
  if (!finger.hasMoved && !isCancelled) Click(finger);
}

void TouchInputController::Click(const Finger& finger) {
  const int64_t now = FrameTime::Frame();
  const bool isDouble = _lastTap && now - _lastTap->frame <= DOUBLE_TAP_FRAMES &&
                        Distance(_lastTap->position, finger.start) <= ToPixels(DOUBLE_TAP_SLOP);
  _lastTap = isDouble ? std::nullopt : std::optional(Tap{finger.start, now});
  OnInputClick.Invoke(finger.start, isDouble, now - finger.downFrame > LONG_TAP_FRAMES, finger.id);
}

void TouchInputController::StartGesture() {
  const auto hasLeft = [](const Finger& finger) {
    return Distance(finger.start, finger.position) > ToPixels(TAP_SLOP);
  };
  if (std::ranges::none_of(_fingers, hasLeft)) return;
  for (Finger& finger : _fingers) finger.hasMoved = true;
  _lastTap.reset();

  if (_fingers.size() == 1) {
    _gesture = Gesture::Drag;
    _correctionOffset = _fingers[0].position - _fingers[0].start;
    OnDragStart.Invoke(_fingers[0].start);
  } else {
    _gesture = Gesture::Pinch;
    OnPinchStart.Invoke((_fingers[0].start + _fingers[1].start) / 2.0f,
                        Distance(_fingers[0].start, _fingers[1].start));
  }
}

void TouchInputController::UpdateGesture() {
  if (_gesture == Gesture::Drag) {
    OnDragUpdate.Invoke(_fingers[0].start, _fingers[0].position, _correctionOffset);
  } else if (_gesture == Gesture::Pinch) {
    OnPinchUpdate.Invoke((_fingers[0].position + _fingers[1].position) / 2.0f,
                         Distance(_fingers[0].position, _fingers[1].position));
  }
}

void TouchInputController::StopGesture(Vec2 speed) {
  const Gesture ended = std::exchange(_gesture, Gesture::None);
  if (ended == Gesture::None) return;
  // The fingers that stay begin their next gesture from where they are.
  for (Finger& finger : _fingers) finger.start = finger.position;
  if (ended == Gesture::Drag) {
    OnDragStop.Invoke(speed);
  } else {
    OnPinchStop.Invoke();
  }
}

}  // namespace magpie
