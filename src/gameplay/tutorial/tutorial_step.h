// One lesson of the tutorial, as the TutorialManager sees it.
#pragma once

#include "engine/core/task.h"

namespace magpie {

class ITutorialStep {
public:
  virtual ~ITutorialStep() = default;

  // Asked right before the step would show, which may rely on what this has worked out.
  virtual bool IsCanShow() = 0;
  // Ends once the step is set up; the step then waits for the player, and completes itself.
  virtual Task<> ShowTutorial() = 0;
  // Records the step as done and hands over to the next.
  virtual Task<> CompleteTutorial() = 0;
  // Lets go of all that a showing step holds, without recording it. Harmless at any other time.
  virtual void Stop() = 0;
};

}  // namespace magpie
