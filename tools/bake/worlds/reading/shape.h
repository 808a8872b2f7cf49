// The shapes that a world file can write (rect, ellipse, points, curve, d), flattened to straight lines that
// stray from the true curve by about a pixel at the closest zoom.
#pragma once

#include <string_view>
#include <vector>

#include "bake/worlds/ground/region.h"

namespace magpie::bake {

class SourceElement;

struct Shape {
  std::vector<Line> lines;
  bool closed = false;  // Each line runs on from its last point to its first.
};

// Reads the element's one shape attribute. With `closed` a curve is smooth across its ends as well.
Shape ReadShape(SourceElement& element, bool closed);

// An SVG path of M, L, H, V, C, Q and Z. Throws std::runtime_error for anything else.
Shape ParsePath(std::string_view text);

}  // namespace magpie::bake
