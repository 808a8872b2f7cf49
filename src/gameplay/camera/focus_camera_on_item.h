// Glides the camera to a place and a zoom.
#pragma once

#include "engine/scene/component.h"

namespace magpie {

class FocusCameraOnItem final : public Component {
public:
  void FocusCameraOnTarget(Vec2 targetPosition, float targetRotation, float targetZoom,
                           bool includeSpringBackMargin);
  void FocusCameraOnTarget(Vec2 targetPosition);
  bool IsReachTargetPosition(Vec2 targetPos) const;

  float transitionDuration = 0.5f;
};

}  // namespace magpie
