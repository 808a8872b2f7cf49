/*
 * Keeps a list of free rectangles that may overlap one another. Take picks one and places the
 * request in its top left corner, without turning it; Occupy then cuts the taken area out of every
 * free rectangle it touches. Since they overlap, cutting only the chosen one would let the same
 * pixels be handed out twice.
 */
#include "bake/atlases/page_packer.h"

#include <algorithm>

namespace magpie::bake {
namespace {

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.Right() >= inner.Right() &&
         outer.Bottom() >= inner.Bottom();
}

// Rectangles that merely share an edge do not overlap.
bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

}  // namespace

std::optional<PixelRect> PagePacker::Take(int width, int height) {
  std::optional<PixelRect> best;
  int leastSlack = 0;
  for (const PixelRect& room : _free) {
    // The smaller of the two leftovers; below 0 the request does not fit. A 90 x 20 request in a
    // 100 x 50 room leaves min(10, 30) = 10. On a tie the earlier room wins.
    const int slack = std::min(room.width - width, room.height - height);
    if (slack >= 0 && (!best || slack < leastSlack)) {
      best = PixelRect{room.x, room.y, width, height};
      leastSlack = slack;
    }
  }
  if (best) Occupy(*best);
  return best;
}

void PagePacker::Occupy(const PixelRect& taken) {
  std::vector<PixelRect> rooms;
  // Drops empty strips and any room that lies within another, so that the list holds only the
  // largest ones.
  const auto keep = [&](const PixelRect& room) {
    if (room.width <= 0 || room.height <= 0) return;
    if (std::ranges::any_of(rooms, [&](const PixelRect& other) { return Contains(other, room); })) return;
    std::erase_if(rooms, [&](const PixelRect& other) { return Contains(room, other); });
    rooms.push_back(room);
  };
  for (const PixelRect& room : _free) {
    if (!Overlap(room, taken)) {
      keep(room);
      continue;
    }
    // Up to four strips remain, each as long as the room, so they overlap at the corners. Taking
    // 30 x 20 from the corner of a 100 x 100 room leaves 70 x 100 beside it and 100 x 80 below.
    keep({room.x, room.y, taken.x - room.x, room.height});
    keep({taken.Right(), room.y, room.Right() - taken.Right(), room.height});
    keep({room.x, room.y, room.width, taken.y - room.y});
    keep({room.x, taken.Bottom(), room.width, room.Bottom() - taken.Bottom()});
  }
  _free = std::move(rooms);
}

}  // namespace magpie::bake
