// A row from left to right or a column from top to bottom. A child keeps its own size, or that of its
// ContentSizeFitter; children with a flexible LayoutElement share the room that the others leave.
//
// Attributes: spacing, stretch (children fill the row's height or the column's width), and those of
// LayoutGroup.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace magpie {

class LinearLayoutGroup : public LayoutGroup {
public:
  std::optional<float> PreferredSize(Axis axis) override;
  void Arrange(Axis axis) override;

protected:
  explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

private:
  void Configure(const Attributes& attributes) override;
  void ArrangeAlong();
  void ArrangeAcross();
  // Of the spacing and the children that are not flexible.
  float FixedLength();

  Axis _direction;
  float _spacing = 0;
  bool _stretches = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace magpie
