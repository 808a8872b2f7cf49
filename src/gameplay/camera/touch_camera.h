// Pans and zooms the main camera after the fingers, within a boundary.
#pragma once

#include "engine/scene/component.h"

namespace magpie {

class TouchCamera final : public Component {
public:
  float CamZoom() const;
  void SetCamZoom(float zoom);
  float CamZoomMax() const;
  void ResetCameraBoundaries();
  void DisableDragAndPinchFromTutorial(bool isDisable);

  Vec2 BoundaryMin{0};
  Vec2 BoundaryMax{0};
};

}  // namespace magpie
