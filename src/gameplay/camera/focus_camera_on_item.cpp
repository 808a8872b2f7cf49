/*
 * Moves the camera between two stored poses. FocusCameraOnTarget records the present pose and the
 * goal, and LateUpdate then works out each pose from the elapsed time instead of adding steps, so
 * rounding does not build up. Whether a glide runs is kept outside the component, which lets a
 * static call answer it. A new request replaces a glide under way and starts from wherever the
 * camera is.
 */
#include "gameplay/camera/focus_camera_on_item.h"

#include "engine/core/app_local.h"
#include "engine/core/frame_time.h"
#include "gameplay/camera/touch_camera.h"

namespace magpie {
namespace {

// Squared, which spares the root: 0.01 stands for 0.1 world units.
constexpr float REACHED_SQR_DISTANCE = 0.01f;

struct FocusState {
  bool isTransitionStarted = false;
};

}  // namespace

bool FocusCameraOnItem::IsTransitionStarted() {
  return AppLocal<FocusState>().isTransitionStarted;
}

void FocusCameraOnItem::FocusCameraOnTarget(Vec2 targetPosition, float targetRotation, float targetZoom,
                                            bool includeSpringBackMargin) {
  const TouchCamera& camera = GetCamera();
  _startTime = FrameTime::Now();
  _start = {camera.Position(), camera.Rotation(), camera.CamZoom()};
  // The limits depend on the zoom, so the goal is clamped for the zoom at arrival, not for the
  // present one.
  _end = {camera.ClampToLimits(targetPosition, targetZoom, includeSpringBackMargin), targetRotation,
          targetZoom};

  const bool takesTime = transitionDuration > FrameTime::TOLERANCE;
  AppLocal<FocusState>().isTransitionStarted = takesTime;
  if (!takesTime) Show(1);
}

void FocusCameraOnItem::FocusCameraOnTarget(Vec2 targetPosition) {
  FocusCameraOnTarget(targetPosition, GetCamera().Rotation(), GetCamera().CamZoom(), true);
}

bool FocusCameraOnItem::IsReachTargetPosition(Vec2 targetPos) const {
  return SqrLength(GetCamera().Position() - targetPos) < REACHED_SQR_DISTANCE;
}

void FocusCameraOnItem::ZoomOutFromMap() {
  ZoomTo(TouchCamera::CamZoomMax());
}

void FocusCameraOnItem::ZoomOutBackToPreviousValue() {
  // The stored zoom is 0 before the first glide. Each call also stores a new start, so repeated
  // calls swap: after 10 to 18, one call returns to 10 and the next goes to 18.
  if (_start.zoom > 0) ZoomTo(_start.zoom);
}

void FocusCameraOnItem::MouseSnapCamZoom() {
  // The middle is 11.5: from 12 the camera goes to 5, from 11 to 18.
  const bool isWide = GetCamera().CamZoom() > (TouchCamera::CamZoomMin() + TouchCamera::CamZoomMax()) / 2;
  ZoomTo(isWide ? TouchCamera::CamZoomMin() : TouchCamera::CamZoomMax());
}

void FocusCameraOnItem::LateUpdate() {
  if (!IsTransitionStarted()) return;
  const double elapsed = FrameTime::Now() - _startTime;
  const bool isOver = GetCamera().IsHeld() || elapsed + FrameTime::TOLERANCE >= transitionDuration;
  Show(isOver ? 1 : ApplyEase(transitionCurve, static_cast<float>(elapsed / transitionDuration)));
  AppLocal<FocusState>().isTransitionStarted = !isOver;
}

void FocusCameraOnItem::OnDisable() {
  // LateUpdate no longer runs to clear the flag, and a flag left set would keep taps and the touch
  // camera waiting.
  AppLocal<FocusState>().isTransitionStarted = false;
}

void FocusCameraOnItem::ZoomTo(float zoom) {
  FocusCameraOnTarget(GetCamera().Position(), GetCamera().Rotation(), zoom, true);
}

void FocusCameraOnItem::Show(float progress) const {
  const float remaining = 1 - progress;
  GetCamera().SetPose(Lerp(_end.position, _start.position, remaining),
                      Lerp(_end.rotation, _start.rotation, remaining),
                      Lerp(_end.zoom, _start.zoom, remaining));
}

TouchCamera& FocusCameraOnItem::GetCamera() const {
  return GetNode().RequireComponent<TouchCamera>();
}

}  // namespace magpie
