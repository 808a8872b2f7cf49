#include "engine/ui/events/graphic_raycaster.h"

#include <ranges>

#include "engine/core/app_local.h"
#include "engine/core/display.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_component.h"

namespace magpie {
namespace {

struct Raycasters {
  std::vector<Handle<GraphicRaycaster>> all;
};

bool StopsPointer(const RectTransform& rect, const CanvasState& state, Vec2 point) {
  if (!state.blocksRaycasts || !std::ranges::any_of(rect.Parts(), &UiComponent::IsRaycastTarget))
    return false;
  const Rect local = rect.LocalRect();
  const bool hasArea = !local.IsEmpty() && Cross(state.toScreen.xAxis, state.toScreen.yAxis) != 0;
  return hasArea && local.Contains(state.toScreen.Inverse().Point(point));
}

Node* TopmostIn(Node& node, const RectTransform* rect, const CanvasState& state, Vec2 point) {
  if (state.clip && !state.clip->Contains(point)) return nullptr;
  for (const auto& child : node.Children() | std::views::reverse) {
    if (!child->IsActiveSelf()) continue;
    const RectTransform* childRect = RectTransform::OfOrNull(*child);
    if (childRect && childRect->HasOwnCanvas()) continue;
    if (Node* hit = TopmostIn(*child, childRect, state.Enter(*child, childRect), point)) return hit;
  }
  return rect && StopsPointer(*rect, state, point) ? &node : nullptr;
}

}  // namespace

Node* GraphicRaycaster::Raycast(Vec2 screenPoint) {
  if (!Display::Current().Viewport().Contains(screenPoint)) return nullptr;
  const Canvas* topCanvas = nullptr;
  Node* topmost = nullptr;
  for (const Handle<GraphicRaycaster>& raycaster : AppLocal<Raycasters>().all) {
    if (!raycaster || !raycaster->IsActiveAndEnabled()) continue;
    Node& node = raycaster->GetNode();
    const Canvas* canvas = node.GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled() || (topCanvas && canvas->IsDrawnBefore(*topCanvas)))
      continue;
    const CanvasState state = CanvasState::Of(node, CanvasState::Purpose::HitTest);
    if (Node* hit = TopmostIn(node, RectTransform::OfOrNull(node), state, screenPoint)) {
      topCanvas = canvas;
      topmost = hit;
    }
  }
  return topmost;
}

void GraphicRaycaster::OnCreated() {
  auto& all = AppLocal<Raycasters>().all;
  std::erase_if(all, [](const Handle<GraphicRaycaster>& raycaster) { return !raycaster; });
  all.emplace_back(this);
}

}  // namespace magpie
