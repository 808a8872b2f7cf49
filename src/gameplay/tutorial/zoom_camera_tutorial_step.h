// The third step: a hand shows how to zoom, until the player taps the overlay.
#pragma once

#include "gameplay/tutorial/base_tutorial_step.h"

namespace magpie {

class ZoomCameraTutorialStep final : public BaseTutorialStep {
public:
  explicit ZoomCameraTutorialStep(int stepId) : BaseTutorialStep(stepId, "zoom_camera_tutorial_step") {}

private:
  Task<> Show() override {
    Begin("[TUTORIAL] SHOW ZOOM CAMERA STEP", false);
    KeepOverlayShown().Forget();
    AwaitCompletedMessage();
    co_return;
  }
};

}  // namespace magpie
