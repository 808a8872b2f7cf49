#include "engine/ui/events/graphic_raycaster.h"

#include <ranges>

#include "engine/core/app_local.h"
#include "engine/core/display.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/root_canvas.h"
#include "engine/ui/canvas/ui_component.h"
#include "engine/ui/events/pointer_handler.h"
#include "engine/ui/widgets/image.h"

namespace magpie {
namespace {

struct Raycasters {
  std::vector<Handle<GraphicRaycaster>> all;
};

bool StopsPointer(const RectTransform& rect, const CanvasState& state, Vec2 point) {
  if (!state.blocksRaycasts || !std::ranges::any_of(rect.Parts(), &UiComponent::IsRaycastTarget))
    return false;
  if (rect.LocalRect().IsEmpty() || Cross(state.toScreen.xAxis, state.toScreen.yAxis) == 0) return false;
  // The area lies within the rectangle, and takes longer to find.
  const Vec2 local = state.toScreen.Inverse().Point(point);
  return rect.LocalRect().Contains(local) && GraphicRaycaster::HitArea(rect, state).Contains(local);
}

// Grows the span evenly to at least that length, and moves it as far as it has to, to keep it in the room
// where there is room enough.
void Widen(float& min, float& max, float length, float roomMin, float roomMax) {
  const float missing = length - (max - min);
  if (missing <= 0) return;
  min -= missing / 2;
  max += missing / 2;
  const float shift = std::max(roomMin - min, 0.0f) - std::max(max - roomMax, 0.0f);
  min = std::max(roomMin, min + shift);
  max = std::min(roomMax, max + shift);
}

bool IsInButton(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const RectTransform* rect = RectTransform::OfOrNull(*above);
    if (rect && rect->GetPart<PressHandler>()) return true;
  }
  return false;
}

// Counts the graphics at or below the node, as far as two, and keeps the first.
void CountGraphics(const Node& node, int& count, const Graphic*& first) {
  if (const RectTransform* rect = RectTransform::OfOrNull(node)) {
    for (const UiComponent* part : rect->Parts()) {
      if (const auto* graphic = dynamic_cast<const Graphic*>(part); graphic && count++ == 0) first = graphic;
    }
  }
  for (const auto& child : node.Children()) {
    if (count > 1) return;
    if (child->IsActiveSelf()) CountGraphics(*child, count, first);
  }
}

// The picture that shows a button: the image on its own node, or else the only thing that it draws where
// that is an image.
const Image* PictureOf(const RectTransform& button) {
  if (const Image* own = button.GetPart<Image>()) return own->IsRaycastTarget() ? own : nullptr;
  int count = 0;
  const Graphic* first = nullptr;
  CountGraphics(button.GetNode(), count, first);
  const auto* image = count == 1 ? dynamic_cast<const Image*>(first) : nullptr;
  return image && image->GetSprite() ? image : nullptr;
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

Rect GraphicRaycaster::HitArea(const RectTransform& rect, const CanvasState& state) {
  const Rect whole = rect.LocalRect();
  if (!rect.GetPart<PressHandler>()) {
    // A picture in a button stops pointers only where it is more than faint.
    const Image* image = rect.GetPart<Image>();
    const bool isPicture = image && image->IsRaycastTarget() && !rect.GetPart<PointerHandler>();
    return isPicture && IsInButton(rect.GetNode()) ? image->SolidRect() : whole;
  }
  const Image* picture = PictureOf(rect);
  if (!picture) return whole;
  Rect area = picture->SolidRect();
  if (const Node& node = picture->GetNode(); &node != &rect.GetNode())
    area = (rect.GetNode().LocalToWorld().Inverse() * node.LocalToWorld()).Bounds(area);
  area = area.Intersection(whole);
  if (area.IsEmpty()) return whole;
  // The size in units of this space that a finger needs.
  const Affine canvas = RootCanvas::ToScreen();
  const Vec2 minimum = MIN_BUTTON_SIZE * Vec2(Length(canvas.xAxis) / Length(state.toScreen.xAxis),
                                              Length(canvas.yAxis) / Length(state.toScreen.yAxis));
  Widen(area.min.x, area.max.x, minimum.x, whole.min.x, whole.max.x);
  Widen(area.min.y, area.max.y, minimum.y, whole.min.y, whole.max.y);
  return area;
}

void GraphicRaycaster::OnCreated() {
  auto& all = AppLocal<Raycasters>().all;
  std::erase_if(all, [](const Handle<GraphicRaycaster>& raycaster) { return !raycaster; });
  all.emplace_back(this);
}

}  // namespace magpie
