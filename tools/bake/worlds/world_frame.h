// The measures that every world shares, in world units: two by two areas, and a strip of ground below them.
#pragma once

#include "engine/core/math.h"

namespace magpie::bake {

constexpr int AREA_COUNT = 4;
constexpr Vec2 AREA_SIZE{22, 35};
constexpr Vec2 FIRST_AREA_CENTER{10.5f, 15.5f};
// How far the camera may look below the open areas.
constexpr float VIEW_BELOW = 6;
// Pixels a unit at the closest zoom.
constexpr float SHARPEST_PIXELS_PER_UNIT = 192;

inline Rect AreaRect(int area) {
  const Vec2 cell(area % 2, area / 2);
  return Rect::FromCenter(FIRST_AREA_CENTER + AREA_SIZE * cell, AREA_SIZE);
}

inline Rect AllAreasRect() {
  return AreaRect(0).Union(AreaRect(AREA_COUNT - 1));
}

// What the camera can show while `open` is open.
inline Rect InViewFrom(const Rect& open) {
  return {open.min - Vec2(0, VIEW_BELOW), open.max};
}

// The ground reaches past what the camera can show, by more than it stretches before it springs back.
inline Rect GroundRect() {
  constexpr float SPARE = 2;
  return InViewFrom(AllAreasRect()).Grown(SPARE);
}

}  // namespace magpie::bake
