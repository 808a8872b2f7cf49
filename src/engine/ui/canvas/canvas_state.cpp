/*
 * Works out what a node inherits, either by recursion towards the top of its tree or by one step
 * down from its parent's state. Both ways end in ApplyParts, where the node's parts change the
 * state in turn. The screen transform is set before that, because a mask needs it to place its
 * clip.
 */
#include "engine/ui/canvas/canvas_state.h"

#include "engine/core/display.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas/root_canvas.h"
#include "engine/ui/canvas/ui_component.h"

namespace magpie {
namespace {

void ApplyParts(const RectTransform* rect, CanvasState& state) {
  if (!rect) return;
  // Reset before the parts run, so that a mask on the canvas's own node still cuts.
  if (rect->HasOwnCanvas()) state.clip.reset();
  for (const UiComponent* part : rect->Parts()) part->Modify(state);
}

}  // namespace

CanvasState CanvasState::Of(const Node& node, Purpose purpose) {
  const RectTransform* rect = RectTransform::OfOrNull(node);
  CanvasState state{.purpose = purpose};
  // A root canvas starts afresh from the viewport, so neither its ancestors nor its own local
  // transform count.
  if (rect && rect->HasOwnCanvas() && node.GetComponent<RootCanvas>()) {
    state.toScreen = RootCanvas::ToScreen();
    ApplyParts(rect, state);
    return state;
  }
  if (node.Parent()) {
    state = Of(*node.Parent(), purpose);
  } else if (const Camera* camera = Camera::Main()) {
    state.toScreen = camera->WorldToScreen();
  }
  return state.Enter(node, rect);
}

CanvasState CanvasState::Enter(const Node& child, const RectTransform* rect) const {
  CanvasState state = *this;
  state.toScreen = toScreen * child.LocalToParent();
  ApplyParts(rect, state);
  return state;
}

Rect CanvasState::VisiblePart(const Rect& local) const {
  const Rect inView = toScreen.Bounds(local).Intersection(Display::Current().Viewport());
  return clip ? inView.Intersection(*clip) : inView;
}

}  // namespace magpie
