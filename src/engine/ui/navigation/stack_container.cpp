/*
 * Runs pushes, pops and replacements one at a time. Each draws a ticket through a Turn, waits
 * until it is served, and then works through PushNow or PopNow. A view to be closed is marked
 * before the wait, so a second request for it is cancelled instead of queued.
 */
#include "engine/ui/navigation/stack_container.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace magpie {
namespace {

constexpr float BACKDROP_FADE_SECONDS = 0.15f;

void FadeBackdrop(const Handle<Node>& backdrop, float from, float to, bool playAnimation) {
  if (!backdrop || !playAnimation) return;
  auto& group = backdrop->GetOrAddComponent<CanvasGroup>();
  group.SetAlpha(from);
  DoFade(group, to, BACKDROP_FADE_SECONDS);
}

}  // namespace

// One operation's place in the queue, held until the operation ends in whichever way.
class StackContainer::Turn {
public:
  // The guard is taken along with the ticket, so input is already blocked while the operation
  // waits.
  explicit Turn(StackContainer& container)
      : _container(container), _guard(container.BeginTransition()), _ticket(container._nextTicket++) {}
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  // Runs on an exception too, so a push that fails still lets the next operation begin.
  ~Turn() { ++_container._servedTicket; }

  auto Come() const {
    // Both counters start at 0, so the first ticket is served at once; ticket 2 waits until two
    // turns have ended.
    return WaitUntil([this] { return _container._servedTicket == _ticket; }, _container);
  }

private:
  StackContainer& _container;
  TransitionGuard _guard;
  uint64_t _ticket;
};

StackedView* StackContainer::Top() const {
  const std::vector<View*> views = Views();
  return views.empty() ? nullptr : static_cast<StackedView*>(views.back());
}

Task<> StackContainer::Push(ViewOptions options, ViewArgs args) {
  const Turn turn(*this);
  co_await turn.Come();
  co_await PushNow(std::move(options), std::move(args));
}

Task<> StackContainer::Pop(Handle<StackedView> view, bool playAnimation) {
  BeginLeaving(view);
  const Turn turn(*this);
  co_await turn.Come();
  co_await PopNow(view, playAnimation);
}

Task<> StackContainer::Replace(Handle<StackedView> view, ViewOptions options, ViewArgs args) {
  BeginLeaving(view);
  const Turn turn(*this);
  co_await turn.Come();
  // The old view leaves with its animation even if the options turn it off for the new one.
  co_await PopNow(view, true);
  co_await PushNow(std::move(options), std::move(args));
}

Task<> StackContainer::PushNow(ViewOptions options, ViewArgs args) {
  // Read before LoadView, which adds the new view to the list and so makes it the top.
  const Handle<StackedView> covered = Top();
  const Handle<View> loaded =
      co_await LoadView(options, std::move(args), [this](const View& view) { return Fits(view); });
  const Handle<StackedView> view = static_cast<StackedView&>(*loaded);
  co_await Await(covered, &StackedView::WillPushExit);
  co_await Await(view, &StackedView::WillPushEnter);

  view->_backdrop = CreateBackdrop(options);
  view->GetNode().SetParent(&GetNode());
  FadeBackdrop(view->_backdrop, 0, 1, options.playAnimation);
  co_await Enter(view, options.playAnimation);

  Call(covered, &StackedView::DidPushExit);
  Call(view, &StackedView::DidPushEnter);
}

Task<> StackContainer::PopNow(Handle<StackedView> view, bool playAnimation) {
  if (!view) co_return;
  const std::vector<View*> views = Views();
  // Only the top view uncovers another. With A, B and C, popping C uncovers B, while popping B
  // calls no hook on A or C.
  const bool uncovers = views.size() > 1 && views.back() == view.Get();
  const Handle<StackedView> uncovered =
      uncovers ? static_cast<StackedView*>(views[views.size() - 2]) : nullptr;
  // Kept apart from the view, which may be destroyed during the waits below; the backdrop is then
  // still removed.
  const Handle<Node> backdrop = view->_backdrop;
  co_await Await(view, &StackedView::WillPopExit);
  co_await Await(uncovered, &StackedView::WillPopEnter);

  FadeBackdrop(backdrop, 1, 0, playAnimation);
  co_await Exit(view, playAnimation);
  if (backdrop) backdrop->Destroy();

  Call(view, &StackedView::DidPopExit);
  Call(uncovered, &StackedView::DidPopEnter);
  co_await Release(view);
}

void StackContainer::BeginLeaving(const Handle<StackedView>& view) {
  if (!view || view->IsLeaving()) throw TaskCancelled{};
  MarkLeaving(*view);
}

}  // namespace magpie
