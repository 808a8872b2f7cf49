// The plane that everything lives in: vectors, rectangles and the transforms between spaces. The y axis
// points up everywhere, also on the screen, and angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <glm/ext/vector_float2.hpp>

namespace magpie {

using Vec2 = glm::vec2;

constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

inline float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
inline float SqrLength(Vec2 v) {
  return Dot(v, v);
}
inline float Length(Vec2 v) {
  return std::sqrt(SqrLength(v));
}
inline float Distance(Vec2 a, Vec2 b) {
  return Length(b - a);
}
inline Vec2 Min(Vec2 a, Vec2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
inline Vec2 Max(Vec2 a, Vec2 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
inline float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

// Does not clamp t.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// "(1.50, -2.25)", whatever the device's language.
std::string ToString(Vec2 v);

// An axis-aligned rectangle; its borders belong to it.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  float Area() const { return Width() * Height(); }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  Rect Union(const Rect& other) const { return {Min(min, other.min), Max(max, other.max)}; }
  Rect Intersection(const Rect& other) const { return {Max(min, other.min), Min(max, other.max)}; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }

  bool operator==(const Rect&) const = default;
};

// Takes points from one space to another. `outer * inner` applies inner first.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  // Scales, then turns, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

  Vec2 Point(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  // The smallest axis-aligned rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const;
  // A transform that squashes the plane has no inverse; the result then takes every point to the origin.
  Affine Inverse() const;

  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
  bool operator==(const Affine&) const = default;
};

}  // namespace magpie
