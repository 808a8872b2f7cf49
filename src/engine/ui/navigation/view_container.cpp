/*
 * Carries a view from template to destruction for the containers built on it. LoadView creates and
 * initialises it unseen, Enter reveals it, Exit animates it away, and Release cleans up and
 * destroys it. The list holds handles, which turn null when a view is destroyed, so each step
 * checks its view again after a wait.
 */
#include "engine/ui/navigation/view_container.h"

#include "engine/assets/asset_store.h"
#include "engine/core/app_local.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"

namespace magpie {
namespace {

struct Containers {
  std::vector<Handle<ViewContainer>> all;
};

}  // namespace

std::vector<View*> ViewContainer::Views() const {
  std::vector<View*> views;
  for (const Handle<View>& view : _views) {
    if (view) views.push_back(view.Get());
  }
  return views;
}

bool ViewContainer::IsEmpty() const {
  return std::ranges::none_of(_views, &Handle<View>::Get);
}

void ViewContainer::OnCreated() {
  AppLocal<Containers>().all.emplace_back(this);
}

ViewContainer::TransitionGuard ViewContainer::BeginTransition() const {
  // The copied pointer raises the use count above 1, which is what IsInTransition looks at.
  return {_transition, EventSystem::Current().BlockInput()};
}

Task<Handle<View>> ViewContainer::LoadView(ViewOptions options, ViewArgs args,
                                           std::function<bool(const View&)> fits) {
  AssetStore& store = AssetStore::Current();
  const AssetHandle load = options.loadAsync ? store.LoadAsync(options.key) : store.Load(options.key);
  co_await WaitUntil([&] { return load.IsDone(); }, *this);
  const auto viewTemplate = load.Result<Template>();
  if (!viewTemplate) throw std::runtime_error("Cannot open the view " + options.key);

  const Handle<Node> root = viewTemplate->Instantiate(&GetNode());
  try {
    const Handle<View> view = root->RequireComponent<View>();
    // Thrown inside the try, so the node just created is destroyed again.
    if (!fits(*view)) throw std::runtime_error(options.key + " does not belong in " + GetNode().Name());
    RectTransform::Of(*root).FillParent();
    view->_key = options.key;
    view->GetCanvasGroup().SetAlpha(0);
    std::erase(_views, nullptr);
    // Listed before Initialize, so Views already includes a view that is still initialising.
    _views.push_back(view);
    co_await view->Initialize(std::move(args));
    co_return view;
  } catch (...) {
    // The node may have been destroyed while Initialize ran, which leaves this handle null.
    if (root) root->Destroy();
    throw;
  }
}

Task<> ViewContainer::Enter(Handle<View> view, bool playAnimation) {
  if (view && playAnimation) co_await view->PlayTransition(true);
  // Checked after the animation as well, since the view may go while it plays. The caller then
  // ends as cancelled.
  if (!view) throw TaskCancelled{};
  // Needed when no animation ran, because LoadView left the alpha at 0.
  view->GetCanvasGroup().SetAlpha(1);
}

Task<> ViewContainer::Exit(Handle<View> view, bool playAnimation) {
  if (view && playAnimation) co_await view->PlayTransition(false);
}

Task<> ViewContainer::Release(Handle<View> view) {
  // Await logs an error from Cleanup, so the view is destroyed even then.
  co_await Await(view, &View::Cleanup);
  if (view) view->GetNode().Destroy();
}

ViewContainer* ViewContainer::FindAny(std::string_view name) {
  for (const Handle<ViewContainer>& container : AppLocal<Containers>().all) {
    // Handles of destroyed containers stay in the list as null. Among containers of the same name,
    // the one created first wins.
    if (container && container->GetNode().Name() == name) return container.Get();
  }
  return nullptr;
}

}  // namespace magpie
