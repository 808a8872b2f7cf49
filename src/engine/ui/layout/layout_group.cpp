/*
 * Gathers the children that a group is to place, and turns padding and alignment into positions.
 * Configure reads both; Items collects the children, AlignedStart says where a run of them begins,
 * and Place sets one child along one axis.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/layout/layout_element.h"

namespace magpie {

bool LayoutGroup::Places(const RectTransform& child) {
  return child.GetNode().IsActiveSelf() && !LayoutElement::IsIgnored(child);
}

void LayoutGroup::Configure(const Attributes& attributes) {
  UiComponent::Configure(attributes);
  _padding = Insets::Read(attributes, "padding");
  _alignment = Alignment::Read(attributes, "align", _alignment);
}

std::span<RectTransform* const> LayoutGroup::Items() {
  // The same vector is refilled each time, so a call changes what an earlier span looks at.
  _items.clear();
  for (const auto& child : GetNode().Children()) {
    RectTransform* rect = RectTransform::OfOrNull(*child);
    if (rect && Places(*rect)) _items.push_back(rect);
  }
  return _items;
}

float LayoutGroup::Room(Axis axis) const {
  return Along(GetRect().Size(), axis) - Padding(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
  // With 300 of room, a size of 100 and a share of 0.5, it begins at 100. A size larger than the
  // room gives a negative start unless the share is 0.
  return (Room(axis) - size) * ShareInReadingOrder(_alignment, axis);
}

void LayoutGroup::Place(RectTransform& item, Axis axis, float start, float size) const {
  item.PlaceInReadingOrder(_padding.Inside(GetRect().LocalRect()), axis, start, size);
}

}  // namespace magpie
