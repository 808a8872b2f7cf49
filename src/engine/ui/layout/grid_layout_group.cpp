/*
 * Places equal cells by index, row after row. The column count can depend on the width of the
 * room, so widths must be settled before the row count, and with it the height, is right.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include "engine/assets/attributes.h"

namespace magpie {

std::optional<float> GridLayoutGroup::PreferredSize(Axis axis) {
  const int count = std::ssize(Items());
  // Without a fixed column count, the preferred width is that of all items in one row.
  const int columns = _columns > 0 ? std::min(_columns, count) : count;
  return Length(axis, axis == Axis::Horizontal ? columns : Rows(count)) + Padding(axis);
}

void GridLayoutGroup::Arrange(Axis axis) {
  const auto items = Items();
  const int count = std::ssize(items);
  const int columns = Columns();
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int place = axis == Axis::Horizontal ? i % columns : row;
    // With 7 items in 3 columns, item 6 is in row 2, which has min(3, 7 - 6) = 1 place.
    const int places = axis == Axis::Horizontal ? std::min(columns, count - row * columns) : Rows(count);
    const float start = AlignedStart(axis, Length(axis, places)) + place * Along(_cell + _spacing, axis);
    Place(*items[i], axis, start, Along(_cell, axis));
  }
}

void GridLayoutGroup::Configure(const Attributes& attributes) {
  LayoutGroup::Configure(attributes);
  _cell = attributes.GetVec2("cell", _cell);
  _spacing = attributes.GetVec2("spacing");
  _columns = attributes.GetInt("columns");
  if (_cell.x + _spacing.x <= 0) attributes.Reject("cell");
}

int GridLayoutGroup::Columns() const {
  // Rounding must not cost a row that fits exactly its last cell.
  constexpr float SLACK = 0.01f;
  if (_columns > 0) return _columns;
  // A row has one gap fewer than cells, hence the added spacing: room 320, cell 100 and spacing 10
  // give 330.01 / 110, so 3.
  return std::max(1,
                  static_cast<int>((Room(Axis::Horizontal) + _spacing.x + SLACK) / (_cell.x + _spacing.x)));
}

float GridLayoutGroup::Length(Axis axis, int cells) const {
  return cells > 0 ? cells * Along(_cell + _spacing, axis) - Along(_spacing, axis) : 0;
}

}  // namespace magpie
