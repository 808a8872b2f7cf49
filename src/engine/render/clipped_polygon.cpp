/*
 * Cuts a polygon by the four sides of the rectangle in turn, the Sutherland-Hodgman way: each
 * KeepSide pass reads the corners that the pass before it left.
 */
#include "engine/render/clipped_polygon.h"

#include <utility>

namespace magpie {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  auto color = std::bit_cast<ColorBytes>(from.color);
  const auto target = std::bit_cast<ColorBytes>(to.color);
  // Channels are blended one by one, since blending the packed number would carry between bytes.
  for (size_t i = 0; i < color.size(); ++i) color[i] = std::lround(Lerp<float>(color[i], target[i], t));
  return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), std::bit_cast<PackedColor>(color)};
}

}  // namespace

ClippedPolygon::ClippedPolygon(std::span<const Vertex> corners, const Rect& clip)
    : _count(std::min(corners.size(), MAX_CORNERS)) {
  std::ranges::copy(corners.first(_count), _corners.begin());
  for (const int axis : {0, 1}) {
    KeepSide(axis, clip.min[axis], 1);
    KeepSide(axis, clip.max[axis], -1);
  }
}

void ClippedPolygon::KeepSide(int axis, float limit, float direction) {
  const Buffer before = _corners;
  const size_t count = std::exchange(_count, 0);
  const auto add = [&](const Vertex& corner) {
    if (_count < _corners.size()) _corners[_count++] = corner;
  };
  for (size_t i = 0; i < count; ++i) {
    const Vertex& from = before[i];
    const Vertex& to = before[(i + 1) % count];
    // Depth is positive inside. For a right side at 10, an edge from 4 to 16 has depths 6 and -6,
    // so it is cut at t = 6 / 12 = 0.5.
    const float fromDepth = (from.position[axis] - limit) * direction;
    const float toDepth = (to.position[axis] - limit) * direction;
    if (fromDepth >= 0) add(from);
    // Strictly negative, so a corner exactly on the side is not added twice and the divisor is not
    // zero.
    if (fromDepth * toDepth < 0) add(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
}

}  // namespace magpie
