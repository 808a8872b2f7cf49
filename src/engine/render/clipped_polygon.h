// The part of a convex polygon that lies inside a rectangle. It needs no heap.
#pragma once

#include <array>
#include <span>

#include "engine/render/vertex.h"

namespace magpie {

class ClippedPolygon {
public:
  static constexpr size_t MAX_CORNERS = 16;

  // Corners beyond MAX_CORNERS are ignored.
  ClippedPolygon(std::span<const Vertex> corners, const Rect& clip);

  // Fewer than three when nothing is left.
  std::span<const Vertex> Corners() const { return std::span(_corners).first(_count); }

private:
  // Each side of the rectangle adds at most one corner.
  using Buffer = std::array<Vertex, MAX_CORNERS + 4>;

  void KeepSide(int axis, float limit, float direction);

  Buffer _corners;
  size_t _count;
};

}  // namespace magpie
