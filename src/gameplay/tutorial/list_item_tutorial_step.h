// The second step: it lifts the list of targets out of the shade, until the player taps the overlay.
#pragma once

#include "gameplay/tutorial/base_tutorial_step.h"

namespace magpie {

class ListItemTutorialStep final : public BaseTutorialStep {
public:
  explicit ListItemTutorialStep(int stepId) : BaseTutorialStep(stepId, "requirement_object_tutorial_step") {}

private:
  Task<> Show() override;
  void Release() override;
};

}  // namespace magpie
