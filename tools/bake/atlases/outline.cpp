#include "bake/atlases/outline.h"

#include <array>
#include <limits>

namespace magpie::bake {
namespace {

// How far a pixel's colour spreads when the sprite is drawn from a smaller mip level.
constexpr float FILTER_MARGIN = 3;
// A cut must take away this share of the bitmap to be worth its vertex.
constexpr float LEAST_SAVING = 0.015f;

// The bitmap's edges are pushed in first, then each corner is cut at the best of these slopes.
constexpr std::array<Vec2, 4> SIDES{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr std::array<Vec2, 4> CORNERS{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
constexpr std::array<Vec2, 7> SLOPES{{{1, 1}, {2, 1}, {1, 2}, {3, 2}, {2, 3}, {4, 1}, {1, 4}}};

// The corners of the first and the last visible pixel of each row.
std::vector<Vec2> VisibleExtremes(const Bitmap& bitmap) {
  std::vector<Vec2> points;
  for (int row = 0; row < bitmap.Height(); ++row) {
    int left = 0, right = bitmap.Width();
    while (left < right && bitmap.Alpha(left, row) == 0) ++left;
    while (left < right && bitmap.Alpha(right - 1, row) == 0) --right;
    if (left == right) continue;
    for (const int y : {bitmap.Height() - row - 1, bitmap.Height() - row}) {
      points.emplace_back(left, y);
      points.emplace_back(right, y);
    }
  }
  return points;
}

float Area(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i)
    twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return twice / 2;
}

// Takes off the polygon what lies beyond all the visible points in a direction.
std::vector<Vec2> Cut(const std::vector<Vec2>& polygon, const std::vector<Vec2>& visible, Vec2 direction) {
  float limit = std::numeric_limits<float>::lowest();
  for (const Vec2 point : visible) limit = std::max(limit, Dot(point, direction));
  limit += std::ceil(FILTER_MARGIN * Length(direction));

  std::vector<Vec2> rest;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float fromBeyond = Dot(from, direction) - limit, toBeyond = Dot(to, direction) - limit;
    if (fromBeyond <= 0) rest.push_back(from);
    if (fromBeyond * toBeyond < 0) rest.push_back(Lerp(from, to, fromBeyond / (fromBeyond - toBeyond)));
  }
  return rest;
}

}  // namespace

std::vector<Vec2> TightOutline(const Bitmap& bitmap) {
  const std::vector<Vec2> visible = VisibleExtremes(bitmap);
  if (visible.empty()) return {};
  const Vec2 size(bitmap.Width(), bitmap.Height());
  const float leastSaving = LEAST_SAVING * size.x * size.y;

  std::vector<Vec2> outline{{0, 0}, {size.x, 0}, size, {0, size.y}};
  for (const Vec2 side : SIDES) outline = Cut(outline, visible, side);
  for (const Vec2 corner : CORNERS) {
    std::vector<Vec2> best = outline;
    float areaToBeat = Area(outline) - leastSaving;
    for (const Vec2 slope : SLOPES) {
      std::vector<Vec2> candidate = Cut(outline, visible, corner * slope);
      if (Area(candidate) >= areaToBeat) continue;
      areaToBeat = Area(candidate);
      best = std::move(candidate);
    }
    outline = std::move(best);
  }
  if (Area(outline) > size.x * size.y - leastSaving) outline.clear();
  return outline;
}

}  // namespace magpie::bake
