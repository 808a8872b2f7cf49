// A part of the plane bounded by straight edges, possibly in several pieces and with holes. Coordinates are
// world units and are kept to a ten-thousandth.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace magpie::bake {

using Line = std::vector<Vec2>;

enum class LineEnds { Round, Flat, Joined };

class Region {
public:
  Region() = default;

  static Region Of(const Rect& rect);
  // Everything that any of the lines encloses, whichever way round they run.
  static Region Inside(const std::vector<Line>& lines);
  static Region Along(const std::vector<Line>& lines, float width, LineEnds ends);

  Region operator+(const Region& other) const;
  Region operator-(const Region& other) const;
  Region operator&(const Region& other) const;
  // A negative margin shrinks. Corners that grow become round.
  Region Grown(float margin) const;
  // Everything the region passes over while it moves by the offset.
  Region Swept(Vec2 offset) const;
  // The transform must not mirror.
  Region Transformed(const Affine& transform) const;
  // With as few corners as keep every outline within the tolerance of where it was. A piece that is nowhere
  // thicker than that may vanish.
  Region Simplified(float tolerance) const;

  bool IsEmpty() const { return _outlines.empty(); }
  bool Contains(Vec2 point) const;
  float Area() const;
  const Rect& Bounds() const { return _bounds; }
  // Closed lines that have the inside on their left.
  const std::vector<Line>& Outlines() const { return _outlines; }
  // Three corners a triangle.
  std::vector<Vec2> Triangles() const;

private:
  explicit Region(std::vector<Line> outlines);

  std::vector<Line> _outlines;
  Rect _bounds;
};

Line Corners(const Rect& rect);

}  // namespace magpie::bake
