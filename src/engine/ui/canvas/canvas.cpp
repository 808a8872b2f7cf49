/*
 * Walks the node tree below a canvas, rendering a node's parts before its children, while a
 * CanvasState worked out once for the top node is extended step by step on the way down.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/render/draw_list.h"
#include "engine/ui/canvas/ui_component.h"

namespace magpie {
namespace {

void DrawTree(DrawList& list, const Node& node, const RectTransform* rect, const CanvasState& state) {
  if (rect) {
    for (UiComponent* part : rect->Parts()) part->Render(list, state);
  }
  for (const auto& child : node.Children()) {
    if (!child->IsActiveSelf()) continue;
    const RectTransform* childRect = RectTransform::OfOrNull(*child);
    // The whole branch is skipped, since the canvas on that child walks it in its own Draw.
    if (childRect && childRect->HasOwnCanvas()) continue;
    DrawTree(list, *child, childRect, state.Enter(*child, childRect));
  }
}

}  // namespace

Canvas::Canvas(SortingLayer layer, int order) {
  SetLayer(layer);
  SetSortingOrder(order);
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  RectTransform::Of(GetNode())._hasOwnCanvas = true;
}

void Canvas::OnDisable() {
  RectTransform::Of(GetNode())._hasOwnCanvas = false;
}

void Canvas::Draw(const DrawContext& context) {
  const Node& node = GetNode();
  DrawTree(context.list, node, RectTransform::OfOrNull(node),
           CanvasState::Of(node, CanvasState::Purpose::Drawing));
  // Graphics set the clip but do not restore it; without this the last one's would stay on the
  // list for whatever is drawn next.
  context.list.SetClip(std::nullopt);
}

}  // namespace magpie
