// Glides the camera to a place and a zoom, within its limits. A drag or a pinch ends the glide at its goal.
#pragma once

#include "engine/core/ease.h"
#include "engine/scene/component.h"

namespace magpie {

class TouchCamera;

class FocusCameraOnItem final : public Component {
public:
  // True from the start of any glide until it has arrived.
  static bool IsTransitionStarted();

  void FocusCameraOnTarget(Vec2 targetPosition, float targetRotation, float targetZoom,
                           bool includeSpringBackMargin);
  // Keeps the rotation and the zoom.
  void FocusCameraOnTarget(Vec2 targetPosition);
  bool IsReachTargetPosition(Vec2 targetPos) const;

  // These stay where the camera is: to the widest zoom, to the one that the last glide began with, and to
  // whichever end of the zoom's range is the further.
  void ZoomOutFromMap();
  void ZoomOutBackToPreviousValue();
  void MouseSnapCamZoom();

  // Seconds; with 0 the camera is there at once.
  float transitionDuration = 0.5f;
  Ease transitionCurve = Ease::InOutSine;

private:
  struct Pose {
    Vec2 position{0};
    float rotation = 0;
    float zoom = 0;
  };

  void LateUpdate() override;
  void OnDisable() override;
  void ZoomTo(float zoom);
  void Show(float progress) const;
  TouchCamera& GetCamera() const;

  Pose _start;
  Pose _end;
  double _startTime = 0;
};

}  // namespace magpie
