/*
 * Gives each rectangle a place on the first shelf of exactly its rounded height that still has
 * enough width, and starts a new shelf where the last one ends when there is none. Shelves stack
 * from y 0 and keep their height, so the last one alone tells where unused height begins.
 */
#include "engine/render/shelf_packer.h"

#include <algorithm>
#include <bit>

namespace magpie {
namespace {

constexpr int LOWEST_SHELF = 8;
// Heights between one power of two and the next. Fewer waste room above a rectangle, more beside it.
constexpr int HEIGHTS_PER_DOUBLING = 4;

// Rounds up to a multiple of a step that grows with the height. For 100 the power is 64 and the
// step 16, which gives 112; for 20 the step stays at 8, which gives 24.
int ShelfHeight(int height) {
  const auto power = static_cast<int>(std::bit_floor(static_cast<unsigned>(height)));
  const int step = std::max(LOWEST_SHELF, power / HEIGHTS_PER_DOUBLING);
  return (height + step - 1) / step * step;
}

}  // namespace

ShelfPacker::ShelfPacker(int side) : _side(side) {
  _shelves.reserve(side / LOWEST_SHELF);
}

bool ShelfPacker::Place(PixelArea& area) {
  if (std::max(area.width, area.height) > _side) return false;
  // Without the cap, rounding could refuse a rectangle that fits: 98 becomes 112, too tall for a
  // side of 100.
  const int height = std::min(ShelfHeight(area.height), _side);
  auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
    return candidate.height == height && candidate.usedWidth + area.width <= _side;
  });
  if (shelf == _shelves.end()) {
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (top + height > _side) return false;
    shelf = _shelves.insert(_shelves.end(), {.top = top, .height = height});
  }
  area.x = shelf->usedWidth;
  area.y = shelf->top;
  shelf->usedWidth += area.width;
  return true;
}

}  // namespace magpie
