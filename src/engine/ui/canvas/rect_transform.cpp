/*
 * Keeps a node's size and anchor point in step with its parent's rectangle. Setters of anchors,
 * pivot and size delta store their value and end in Resolve, which recomputes both and, if the
 * local rectangle changed, resolves the children, tells the node's parts and invalidates the
 * layout. Positions bypass this, since they live in the node alone and do not affect the rectangle
 * in its own space.
 */
#include "engine/ui/canvas/rect_transform.h"

#include "engine/ui/canvas/ui_component.h"
#include "engine/ui/layout/layout.h"

namespace magpie {

RectTransform& RectTransform::Of(Node& node) {
  if (RectTransform* rect = OfOrNull(node)) return *rect;
  // A template that is built outside the canvas still has to pass its size down once it is put there.
  if (node.Parent()) Of(*node.Parent());
  auto& rect = node.AddComponent<RectTransform>();
  // A node that was already moved keeps its place, with both anchors at the centre.
  if (node.LocalPosition() == Vec2(0)) rect.FillParent();
  return rect;
}

RectTransform* RectTransform::OfOrNull(const Node& node) {
  // Every walk asks this of every node: comparing the types' addresses, which a statically linked engine
  // may do, is much cheaper than a dynamic cast or than comparing their names.
  for (const auto& owned : node.Components()) {
    Component& component = *owned;
    // This matches the exact type only, which is enough because RectTransform is final.
    if (&typeid(component) == &typeid(RectTransform)) return static_cast<RectTransform*>(&component);
  }
  return nullptr;
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) Resolve();
}

void RectTransform::SetSize(Vec2 size) {
  // Resolve adds the anchor box to the size delta, so the box is taken off here: a width of 100
  // between anchors that span 300 is stored as -200.
  SetSizeDelta(size - AnchorBox().Size());
}

void RectTransform::SetSize(Axis axis, float size) {
  Vec2 sizeDelta = _sizeDelta;
  Along(sizeDelta, axis) = size - Along(AnchorBox().Size(), axis);
  SetSizeDelta(sizeDelta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Resolve();
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Resolve();
}

void RectTransform::FillParent() {
  // Stored without the setter, as SetAnchors resolves in any case.
  _sizeDelta = Vec2(0);
  SetAnchors(Alignment::BOTTOM_LEFT, Alignment::TOP_RIGHT);
  SetAnchoredPosition(Vec2(0));
}

void RectTransform::PlaceInReadingOrder(const Rect& area, Axis axis, float start, float size) {
  // Reading order runs down while y runs up. In an area from 0 to 100, a start of 10 and a size of
  // 20 give a minimum of 70; with a pivot of 0.5 the node then goes to 80.
  const float min = axis == Axis::Horizontal ? area.min.x + start : area.max.y - start - size;
  SetSize(axis, size);
  Vec2 position = GetNode().LocalPosition();
  Along(position, axis) = min + Along(_pivot, axis) * size;
  GetNode().SetLocalPosition(position);
}

RectTransform* RectTransform::ParentRect() const {
  const Node* parent = GetNode().Parent();
  return parent ? OfOrNull(*parent) : nullptr;
}

bool RectTransform::Animate(std::string_view property, float value) {
  if (property == "x") {
    SetAnchoredX(value);
  } else if (property == "y") {
    SetAnchoredY(value);
  } else if (property == "width") {
    SetSizeDelta({value, _sizeDelta.y});
  } else if (property == "height") {
    SetSizeDelta({_sizeDelta.x, value});
  } else {
    return false;
  }
  return true;
}

Rect RectTransform::AnchorBox() const {
  const RectTransform* parent = ParentRect();
  const Rect outer = parent ? parent->LocalRect() : Rect{};
  return {outer.min + _anchorMin * outer.Size(), outer.min + _anchorMax * outer.Size()};
}

void RectTransform::Resolve() {
  const Rect box = AnchorBox();
  const Vec2 anchorPoint = box.min + _pivot * box.Size();
  if (anchorPoint != _anchorPoint) {
    // The anchored position is derived from the anchor point, so it must be read before that is
    // overwritten; the node then moves along with its anchor.
    const Vec2 position = AnchoredPosition();
    _anchorPoint = anchorPoint;
    SetAnchoredPosition(position);
  }
  _size = Max(box.Size() + _sizeDelta, Vec2(0));
  // Children depend on this rectangle in its own space only, so a mere move of the anchor point
  // stops here. The new value is stored before anything is notified, so a nested call that changes
  // nothing returns at once.
  if (std::exchange(_resolved, LocalRect()) == LocalRect()) return;

  // By index, as a list that is resized makes cells.
  const Node& node = GetNode();
  for (size_t i = 0; i < node.Children().size(); ++i) {
    if (RectTransform* child = OfOrNull(*node.Children()[i])) child->Resolve();
  }
  for (size_t i = 0; i < _parts.size(); ++i) _parts[i]->OnRectChanged();
  Layout::Invalidate(*this);
}

}  // namespace magpie
