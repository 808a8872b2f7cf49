// The small vocabulary that rectangles, layouts and scroll views share, and how templates write it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace magpie {

class Attributes;

enum class Axis { Horizontal, Vertical };

inline float& Along(Vec2& v, Axis axis) {
  return axis == Axis::Horizontal ? v.x : v.y;
}
inline float Along(const Vec2& v, Axis axis) {
  return axis == Axis::Horizontal ? v.x : v.y;
}
inline Axis Across(Axis axis) {
  return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

// Layouts and lists measure from the left and from the top. This is a point's share of a rectangle that way.
inline float ShareInReadingOrder(Vec2 point, Axis axis) {
  return axis == Axis::Horizontal ? point.x : 1 - point.y;
}

// The nine named points of a rectangle, as shares of it from its bottom left.
struct Alignment {
  static constexpr Vec2 TOP_LEFT{0, 1};
  static constexpr Vec2 TOP{0.5f, 1};
  static constexpr Vec2 TOP_RIGHT{1, 1};
  static constexpr Vec2 LEFT{0, 0.5f};
  static constexpr Vec2 CENTER{0.5f, 0.5f};
  static constexpr Vec2 RIGHT{1, 0.5f};
  static constexpr Vec2 BOTTOM_LEFT{0, 0};
  static constexpr Vec2 BOTTOM{0.5f, 0};
  static constexpr Vec2 BOTTOM_RIGHT{1, 0};

  // "top-left", "top", ... "center", ... "bottom-right".
  static std::optional<Vec2> Parse(std::string_view name);
  static Vec2 Read(const Attributes& attributes, std::string_view name, Vec2 fallback);
};

// Distances inwards from the four sides of a rectangle.
struct Insets {
  Vec2 leftBottom{0};
  Vec2 rightTop{0};

  // "all", "horizontal vertical" or "left top right bottom"; none when absent.
  static Insets Read(const Attributes& attributes, std::string_view name);

  Vec2 Total() const { return leftBottom + rightTop; }
  Rect Inside(const Rect& rect) const { return {rect.min + leftBottom, rect.max - rightTop}; }
};

}  // namespace magpie
