/*
 * Measures and places children in a line along _direction, and one by one across it. Both
 * PreferredSize and ArrangeAlong build on FixedLength, so the size that the group asks for matches
 * what it lays out.
 */
#include "engine/ui/layout/linear_layout_group.h"

#include "engine/assets/attributes.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"

namespace magpie {

std::optional<float> LinearLayoutGroup::PreferredSize(Axis axis) {
  // Along the line a flexible child adds only its spacing, since its size comes from whatever room
  // is left.
  if (axis == _direction) return FixedLength() + Padding(axis);
  float largest = 0;
  for (RectTransform* item : Items()) largest = std::max(largest, Layout::SizeOf(*item, axis));
  return largest + Padding(axis);
}

void LinearLayoutGroup::Arrange(Axis axis) {
  axis == _direction ? ArrangeAlong() : ArrangeAcross();
}

void LinearLayoutGroup::Configure(const Attributes& attributes) {
  LayoutGroup::Configure(attributes);
  _spacing = attributes.GetFloat("spacing");
  _stretches = attributes.GetBool("stretch");
}

void LinearLayoutGroup::ArrangeAlong() {
  const float fixed = FixedLength();
  // Taken after FixedLength, which calls Items too and would refill the vector under this span.
  const auto items = Items();
  float totalFlex = 0;
  for (const RectTransform* item : items) totalFlex += LayoutElement::FlexOf(*item);
  // Without flexible children this stays 0 and the alignment places the line. With 400 of room,
  // 100 fixed and flexes of 1 and 2, the spare 300 is split into 100 and 200.
  const float spare = totalFlex > 0 ? std::max(0.0f, Room(_direction) - fixed) : 0;

  float start = AlignedStart(_direction, fixed + spare);
  for (RectTransform* item : items) {
    const float flex = LayoutElement::FlexOf(*item);
    const float size = flex > 0 ? spare * flex / totalFlex : Layout::SizeOf(*item, _direction);
    Place(*item, _direction, start, size);
    start += size + _spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross() {
  const Axis axis = Across(_direction);
  for (RectTransform* item : Items()) {
    const float size = _stretches ? Room(axis) : Layout::SizeOf(*item, axis);
    Place(*item, axis, AlignedStart(axis, size), size);
  }
}

float LinearLayoutGroup::FixedLength() {
  const auto items = Items();
  // The count is unsigned, so taking one from an empty list would wrap round to a huge number.
  float length = items.empty() ? 0 : _spacing * (items.size() - 1);
  for (RectTransform* item : items) {
    if (LayoutElement::FlexOf(*item) <= 0) length += Layout::SizeOf(*item, _direction);
  }
  return length;
}

}  // namespace magpie
