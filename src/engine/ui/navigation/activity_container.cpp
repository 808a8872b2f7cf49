/*
 * Shows and hides overlays without a queue, so several of these tasks can overlap. Each holds a
 * TransitionGuard to its end and takes its view through the loading, hooks and animations of
 * ViewContainer.
 */
#include "engine/ui/navigation/activity_container.h"

namespace magpie {

Task<> ActivityContainer::Show(ViewOptions options, ViewArgs args) {
  const TransitionGuard guard = BeginTransition();
  const Handle<View> loaded = co_await LoadView(options, std::move(args), [](const View& view) {
    return dynamic_cast<const Activity*>(&view) != nullptr;
  });
  const Handle<Activity> activity = static_cast<Activity*>(loaded.Get());
  co_await Await(activity, &Activity::WillEnter);
  co_await Enter(activity, options.playAnimation);
  // Enter throws if the view has gone, so it is still there to be asked. One that Hide took
  // meanwhile gets no DidEnter.
  if (!activity->IsLeaving()) Call(activity, &Activity::DidEnter);
}

Task<> ActivityContainer::Hide(Handle<Activity> activity, bool playAnimation) {
  if (!activity || activity->IsLeaving()) co_return;
  // Marked before the first wait, so that a second Hide returns at once.
  MarkLeaving(*activity);
  const TransitionGuard guard = BeginTransition();
  co_await Await(activity, &Activity::WillExit);
  co_await Exit(activity, playAnimation);
  Call(activity, &Activity::DidExit);
  co_await Release(activity);
}

void ActivityContainer::Clear() {
  for (View* view : Views()) view->GetNode().Destroy();
}

}  // namespace magpie
