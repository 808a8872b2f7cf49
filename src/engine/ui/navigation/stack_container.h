// A stack of views. Pushes and pops take turns in the order in which they were asked for.
#pragma once

#include <cstdint>

#include "engine/ui/navigation/stacked_view.h"
#include "engine/ui/navigation/view_container.h"

namespace magpie {

class StackContainer : public ViewContainer {
public:
  // Null on an empty stack.
  StackedView* Top() const;

  // Fails, leaving the stack as it was, when the view cannot be loaded or initialised.
  Task<> Push(ViewOptions options, ViewArgs args = {});
  // Takes that view off, wherever in the stack it stands by then, and destroys it. For a view that is gone
  // or already leaving it ends as cancelled, so whatever follows a close happens once.
  Task<> Pop(Handle<StackedView> view, bool playAnimation = true);
  // A Pop and a Push with nothing in between.
  Task<> Replace(Handle<StackedView> view, ViewOptions options, ViewArgs args = {});

protected:
  virtual bool Fits(const View& view) const = 0;
  // Null when views of this container have none.
  virtual Node* CreateBackdrop(const ViewOptions& /*options*/) { return nullptr; }

private:
  class Turn;

  Task<> PushNow(ViewOptions options, ViewArgs args);
  Task<> PopNow(Handle<StackedView> view, bool playAnimation);
  static void BeginLeaving(const Handle<StackedView>& view);

  uint64_t _nextTicket = 0;
  uint64_t _servedTicket = 0;
};

}  // namespace magpie
