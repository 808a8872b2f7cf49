// A Catmull-Rom spline through points, walked at even speed.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace magpie {

class Spline {
public:
  // Its length is measured by `resolution` straight pieces between two points. Throws std::invalid_argument
  // without a point.
  Spline(std::vector<Vec2> points, int resolution);

  // The point after that share (0 to 1) of the length. A spline of no length stays at its first point.
  Vec2 At(float share) const;

private:
  // The parameter is i at the i-th point.
  Vec2 AtParameter(float parameter) const;

  std::vector<Vec2> _points;
  int _resolution;
  // The length up to the end of each piece, after a leading 0.
  std::vector<float> _lengths{0};
};

}  // namespace magpie
