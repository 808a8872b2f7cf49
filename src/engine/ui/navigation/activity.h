// An overlay: a view that comes and goes on its own, whatever screens and dialogs do. It fades in and out.
// When its container is cleared it is destroyed at once, and only OnDisable and OnDestroy tell it so.
#pragma once

#include "engine/ui/navigation/view.h"

namespace magpie {

class Activity : public View {
public:
  Activity() : View(Transition::Fade) {}

protected:
  // Before and after the show animation, and the same for the hide animation.
  virtual Task<> WillEnter() { return {}; }
  virtual void DidEnter() {}
  virtual Task<> WillExit() { return {}; }
  virtual void DidExit() {}

private:
  friend class ActivityContainer;
};

}  // namespace magpie
