/*
 * Writes vectors as text, and builds, bounds and inverts the transforms between spaces.
 */
#include "engine/core/math.h"

#include <fmt/core.h>

namespace magpie {

std::string ToString(Vec2 v) {
  return fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(degrees * RADIANS_PER_DEGREE);
  const float sin = std::sin(degrees * RADIANS_PER_DEGREE);
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 x = xAxis * rect.Width();
  const Vec2 y = yAxis * rect.Height();
  // The axes' absolute parts add up to the extent: a 2 by 2 square turned by 45 degrees gets about
  // 2.83 by 2.83.
  return Rect::FromCenter(Point(rect.Center()),
                          {std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)});
}

Affine Affine::Inverse() const {
  const float determinant = Cross(xAxis, yAxis);
  if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // Needs the inverted axes first. With a scale of 2 and an origin at x = 6, the axis becomes 0.5
  // and the origin -3, so 6 goes back to 0.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace magpie
