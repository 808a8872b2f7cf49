// A view on a stack. A push makes the new view enter and the one that it covers exit; a pop makes the top one
// exit and the one that it uncovers enter. Each Will hook is awaited before the animation, and each Did hook
// comes after it. An error in one is logged, and the push or pop goes on.
#pragma once

#include "engine/ui/navigation/view.h"

namespace magpie {

class StackedView : public View {
protected:
  using View::View;

  virtual Task<> WillPushEnter() { return {}; }
  virtual void DidPushEnter() {}
  virtual Task<> WillPushExit() { return {}; }
  virtual void DidPushExit() {}
  virtual Task<> WillPopEnter() { return {}; }
  virtual void DidPopEnter() {}
  virtual Task<> WillPopExit() { return {}; }
  virtual void DidPopExit() {}

private:
  friend class StackContainer;

  Handle<Node> _backdrop;
};

}  // namespace magpie
