// A layer of the interface that holds views, and is found by the name of its node. While any container is in
// a transition, the interface takes no input.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/navigation/view.h"
#include "engine/ui/navigation/view_options.h"

namespace magpie {

class ViewContainer : public Component {
public:
  // Null when there is no container of that name and type.
  template <class T>
  static T* FindByName(std::string_view name) {
    return dynamic_cast<T*>(FindAny(name));
  }

  // From the call that opens or closes a view until its animation has ended.
  bool IsInTransition() const { return _transition.use_count() > 1; }
  // Bottom to top, with those that are entering or leaving.
  std::vector<View*> Views() const;
  bool IsEmpty() const;

protected:
  // The container is in a transition for as long as one of these lives.
  struct TransitionGuard {
    std::shared_ptr<const void> transition;
    EventSystem::InputBlock block;
  };

  void OnCreated() override;

  TransitionGuard BeginTransition() const;
  // Gives the view initialised, on top and still unseen. Fails with std::runtime_error when the template does
  // not load, or holds no view that `fits`.
  Task<Handle<View>> LoadView(ViewOptions options, ViewArgs args, std::function<bool(const View&)> fits);
  Task<> Enter(Handle<View> view, bool playAnimation);
  Task<> Exit(Handle<View> view, bool playAnimation);
  // Runs the view's Cleanup and destroys it.
  Task<> Release(Handle<View> view);
  static void MarkLeaving(View& view) { view._isLeaving = true; }
  // Awaits the hook of a view, if it is still there, and logs an error instead of passing it on.
  template <class T>
  static Task<> Await(Handle<T> view, Task<> (T::*hook)()) {
    try {
      if (view) co_await (*view.*hook)();
    } catch (const TaskCancelled&) {
      co_return;
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
  template <class T>
  static void Call(const Handle<T>& view, void (T::*hook)()) {
    if (view) Guarded([&] { (*view.*hook)(); });
  }

private:
  static ViewContainer* FindAny(std::string_view name);

  std::shared_ptr<const void> _transition = std::make_shared<char>();
  std::vector<Handle<View>> _views;
};

}  // namespace magpie
