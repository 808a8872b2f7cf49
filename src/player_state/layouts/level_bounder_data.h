// The rectangle of one area of a map, in world units.
#pragma once

#include "engine/core/math.h"

namespace magpie {

struct LevelBounderData {
  LevelBounderData() = default;
  LevelBounderData(float minX, float minY, float maxX, float maxY, float centerX, float centerY)
      : minBounder(minX, minY), maxBounder(maxX, maxY), center(centerX, centerY) {}

  Rect ToRect() const { return {minBounder, maxBounder}; }

  bool operator==(const LevelBounderData&) const = default;

  Vec2 minBounder{0};
  Vec2 maxBounder{0};
  Vec2 center{0};  // Where the camera glides to when the area opens.
};

}  // namespace magpie
