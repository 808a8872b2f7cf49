// Gives every child the same size and sets them in rows, from the top left. Each row is aligned by itself, so
// a short last row of a centred grid is centred too.
//
// Attributes: cell, spacing, columns (as many as fit unless given), and those of LayoutGroup.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace magpie {

class GridLayoutGroup final : public LayoutGroup {
public:
  std::optional<float> PreferredSize(Axis axis) override;
  void Arrange(Axis axis) override;

private:
  void Configure(const Attributes& attributes) override;
  int Columns() const;
  int Rows(int count) const { return (count + Columns() - 1) / Columns(); }
  float Length(Axis axis, int cells) const;

  Vec2 _cell{100};
  Vec2 _spacing{0};
  int _columns = 0;
};

}  // namespace magpie
