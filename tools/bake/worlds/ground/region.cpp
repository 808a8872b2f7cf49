/*
 * Does plane geometry by scaling world coordinates to whole-number points, letting Clipper combine
 * them and scaling the result back. Sums, cuts, strips, margins and simplifying all end in
 * Combine, whose rings run counterclockwise around a piece and clockwise around a hole. Area,
 * Grown and the next Combine rely on those directions. The private constructor derives the bounds
 * that Contains tests first, and Triangles hands the finished outlines to the GLU tessellator.
 */
#include "bake/worlds/ground/region.h"

#include <array>
#include <deque>
#include <memory>

#include <GL/glu.h>
#include <clipper.hpp>

namespace magpie::bake {
namespace {

namespace clip = ClipperLib;

constexpr double STEPS_PER_UNIT = 10000;
// How far a round corner may stray from its circle: about a pixel at the closest zoom.
constexpr double ARC_TOLERANCE = 0.005 * STEPS_PER_UNIT;
constexpr double MITER_LIMIT = 2;

clip::IntPoint ToPoint(Vec2 p) {
  // Rounds to the nearest step instead of cutting off, so a negative coordinate is treated like a
  // positive one: 0.00016 becomes 2 steps and comes back as 0.0002.
  return {std::llround(p.x * STEPS_PER_UNIT), std::llround(p.y * STEPS_PER_UNIT)};
}

clip::Paths ToPaths(const std::vector<Line>& lines) {
  clip::Paths paths;
  for (const Line& line : lines) {
    std::ranges::transform(line, std::back_inserter(paths.emplace_back()), ToPoint);
  }
  return paths;
}

std::vector<Line> ToLines(const clip::Paths& paths) {
  std::vector<Line> lines;
  for (const clip::Path& path : paths) {
    Line& line = lines.emplace_back();
    for (const clip::IntPoint& p : path) {
      line.emplace_back(static_cast<double>(p.X) / STEPS_PER_UNIT, static_cast<double>(p.Y) / STEPS_PER_UNIT);
    }
  }
  return lines;
}

// Both operands are filled by the nonzero rule: overlapping pieces that run the same way merge,
// while a hole running the other way cancels its surroundings, 1 - 1 = 0. With nothing as
// `second`, a union just tidies up `first`.
std::vector<Line> Combine(clip::ClipType operation, const clip::Paths& first, const clip::Paths& second) {
  clip::Clipper clipper;
  clipper.AddPaths(first, clip::ptSubject, true);
  clipper.AddPaths(second, clip::ptClip, true);
  clip::Paths result;
  clipper.Execute(operation, result, clip::pftNonZero, clip::pftNonZero);
  return ToLines(result);
}

std::vector<Line> Offset(const std::vector<Line>& lines, float distance, clip::EndType ends) {
  clip::ClipperOffset offset(MITER_LIMIT, ARC_TOLERANCE);
  offset.AddPaths(ToPaths(lines), clip::jtRound, ends);
  clip::Paths result;
  offset.Execute(result, distance * STEPS_PER_UNIT);
  // Offsetting a curve leaves clusters of points at its joints, each of which would cost triangles.
  clip::CleanPolygons(result, ARC_TOLERANCE / 4);
  // Cleaning can empty a path without removing it. The union drops such paths, which matters
  // because the Region constructor reads the first point of the first outline.
  return Combine(clip::ctUnion, result, {});
}

// Keeps, of the points from `first` to `last`, those that the line needs to stay within the tolerance of all
// of them, by splitting it at the point farthest from the straight way.
void KeepNeeded(const Line& line, size_t first, size_t last, float tolerance, std::vector<bool>& kept) {
  if (last <= first + 1) return;
  // `last` may equal the size of the line and then stands for its first point again, which closes
  // the ring.
  const Vec2 from = line[first], to = line[last % line.size()];
  const float length = Distance(from, to);
  size_t farthest = first;
  float most = 0;
  for (size_t i = first + 1; i < last; ++i) {
    // When both ends coincide there is no straight way to measure from, so the plain distance to
    // that point serves and the division by zero is avoided.
    const float off =
        length > 0 ? std::abs(Cross(to - from, line[i] - from)) / length : Distance(line[i], from);
    if (off > most) std::tie(most, farthest) = std::pair(off, i);
  }
  // Between (0, 0) and (10, 0), a point at (4, 0.3) is dropped with a tolerance of 0.5. With 0.1
  // it is kept, and the stretches on both sides of it are then checked on their own.
  if (most <= tolerance) return;
  kept[farthest] = true;
  KeepNeeded(line, first, farthest, tolerance, kept);
  KeepNeeded(line, farthest, last, tolerance, kept);
}

// A closed line is split at its first point and the point farthest from it, which both stay.
Line Simplify(const Line& line, float tolerance) {
  if (line.size() <= 3) return line;
  size_t farthest = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    if (Distance(line[i], line[0]) > Distance(line[farthest], line[0])) farthest = i;
  }
  std::vector<bool> kept(line.size());
  kept[0] = kept[farthest] = true;
  KeepNeeded(line, 0, farthest, tolerance, kept);
  // The second run wraps round to the start. For a unit square from its corner (0, 0), the
  // farthest point is number 2, so the first run checks corner 1 and this one, from 2 to 4, checks
  // corner 3.
  KeepNeeded(line, farthest, line.size(), tolerance, kept);
  Line simple;
  for (size_t i = 0; i < line.size(); ++i) {
    if (kept[i]) simple.push_back(line[i]);
  }
  return simple;
}

// What the tessellator's callbacks work on. It refers to points by address, so they must not move.
struct Tessellation {
  // A deque leaves its elements where they are when it grows at the end; a vector would move them
  // and break the addresses the tessellator holds.
  std::deque<std::array<double, 3>> points;
  std::vector<Vec2> corners;

  static void OnCorner(const double* point, Tessellation* self) {
    self->corners.emplace_back(point[0], point[1]);
  }
  // Called where edges cross or points coincide. The tessellator needs a lasting address for the
  // new corner and later passes it to OnCorner, so the point joins the others in the deque.
  static void OnCrossing(const double* point, void** /*neighbours*/, const float* /*weights*/, void** result,
                         Tessellation* self) {
    *result = self->points.emplace_back(std::array{point[0], point[1], 0.0}).data();
  }
  // With this callback set the tessellator gives separate triangles, never fans or strips.
  static void OnEdgeFlag(GLboolean /*flag*/) {}
};

}  // namespace

// Counterclockwise with y up, as outlines must run to have the inside on their left.
Line Corners(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Region::Region(std::vector<Line> outlines) : _outlines(std::move(outlines)) {
  if (_outlines.empty()) {
    return;
  }
  // Starts from a real point so that the bounds enclose the outlines and nothing else. An empty
  // region keeps its default bounds.
  _bounds = {_outlines[0][0], _outlines[0][0]};
  for (const Line& line : _outlines) {
    for (const Vec2 p : line) {
      _bounds = _bounds.Union({p, p});
    }
  }
}

Region Region::Of(const Rect& rect) {
  return Region({Corners(rect)});
}

Region Region::Inside(const std::vector<Line>& lines) {
  clip::Paths paths = ToPaths(lines);
  for (clip::Path& path : paths) {
    // Clockwise lines are turned so that windings add up. A clockwise square inside a
    // counterclockwise one would otherwise count 1 - 1 = 0 and leave a hole; turned, it counts 2
    // and stays filled.
    if (!clip::Orientation(path)) {
      clip::ReversePath(path);
    }
  }
  return Region(Combine(clip::ctUnion, paths, {}));
}

Region Region::Along(const std::vector<Line>& lines, float width, LineEnds ends) {
  const clip::EndType open = ends == LineEnds::Round ? clip::etOpenRound : clip::etOpenButt;
  // Half the width goes to each side of the line. Round ends reach that half beyond the last
  // point, flat ones stop at it, and a joined line becomes a band around an open middle.
  return Region(Offset(lines, width / 2, ends == LineEnds::Joined ? clip::etClosedLine : open));
}

Region Region::operator+(const Region& other) const {
  return Region(Combine(clip::ctUnion, ToPaths(_outlines), ToPaths(other._outlines)));
}

Region Region::operator-(const Region& other) const {
  return Region(Combine(clip::ctDifference, ToPaths(_outlines), ToPaths(other._outlines)));
}

Region Region::operator&(const Region& other) const {
  return Region(Combine(clip::ctIntersection, ToPaths(_outlines), ToPaths(other._outlines)));
}

Region Region::Grown(float margin) const {
  // A positive margin widens pieces and narrows holes, because holes run the other way round.
  return Region(Offset(_outlines, margin, clip::etClosedPolygon));
}

Region Region::Swept(Vec2 offset) const {
  std::vector<Line> trails;
  for (const Line& line : _outlines) {
    for (size_t i = 0; i < line.size(); ++i) {
      const Vec2 from = line[i];
      const Vec2 to = line[(i + 1) % line.size()];
      // Each edge sweeps a parallelogram. Moving a unit square by (1, 0), its right edge fills x
      // from 1 to 2, but clockwise, so Inside has to turn it before the union.
      trails.push_back({from, to, to + offset, from + offset});
    }
  }
  return *this + Inside(trails);
}

Region Region::Transformed(const Affine& transform) const {
  std::vector<Line> outlines = _outlines;
  for (Line& line : outlines) {
    std::ranges::transform(line, line.begin(), [&](Vec2 p) { return transform.Point(p); });
  }
  // This skips Clipper, so the rings keep the direction the transform gives them; mirroring would
  // swap pieces and holes.
  return Region(std::move(outlines));
}

Region Region::Simplified(float tolerance) const {
  std::vector<Line> outlines;
  for (const Line& line : _outlines) {
    // A sliver can shrink to its two fixed points or fewer, which enclose nothing.
    if (Line simple = Simplify(line, tolerance); simple.size() >= 3) outlines.push_back(std::move(simple));
  }
  // Leaving out corners can make an outline cross itself or its neighbours; the union sorts that out, and
  // holes stay holes because they run the other way round.
  return Region(Combine(clip::ctUnion, ToPaths(outlines), {}));
}

bool Region::Contains(Vec2 point) const {
  if (!_bounds.Contains(point)) {
    return false;
  }
  bool inside = false;
  for (const Line& line : _outlines) {
    Vec2 from = line.back();
    for (const Vec2 to : line) {
      // Counts the edges crossed on the way to the right; an odd number means inside, and a hole's
      // edge flips it back. Comparing with > at both ends counts a shared corner once and skips
      // level edges, which would divide by zero.
      if ((from.y > point.y) != (to.y > point.y) &&
          point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
        inside = !inside;
      }
      from = to;
    }
  }
  return inside;
}

float Region::Area() const {
  double area = 0;
  for (const clip::Path& path : ToPaths(_outlines)) {
    // The areas are signed, so holes subtract: a 4 by 4 square with a 2 by 2 hole gives 16 - 4 =
    // 12.
    area += clip::Area(path);
  }
  return static_cast<float>(area / (STEPS_PER_UNIT * STEPS_PER_UNIT));
}

std::vector<Vec2> Region::Triangles() const {
  const std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> owner(gluNewTess(), gluDeleteTess);
  GLUtesselator* tessellator = owner.get();
  gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(Tessellation::OnCorner));
  gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA,
                  reinterpret_cast<_GLUfuncptr>(Tessellation::OnCrossing));
  gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(Tessellation::OnEdgeFlag));
  // Stating the normal spares the tessellator from working out a plane and makes the triangles
  // counterclockwise with y up.
  gluTessNormal(tessellator, 0, 0, 1);

  Tessellation tessellation;
  gluTessBeginPolygon(tessellator, &tessellation);
  for (const Line& line : _outlines) {
    gluTessBeginContour(tessellator);
    for (const Vec2 p : line) {
      double* point = tessellation.points.emplace_back(std::array<double, 3>{p.x, p.y, 0}).data();
      // Passed twice: once as the position to read and once as the data that OnCorner gets back.
      gluTessVertex(tessellator, point, point);
    }
    gluTessEndContour(tessellator);
  }
  // Triangles may not be produced until this call, so the points have to live until it returns.
  gluTessEndPolygon(tessellator);
  return std::move(tessellation.corners);
}

}  // namespace magpie::bake
