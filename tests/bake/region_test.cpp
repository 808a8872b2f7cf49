/*
 * Checks that simplifying a region removes corners without moving its outline further than
 * allowed. Distances are measured from corners to the nearest segment of the other outline, in
 * both directions.
 */
#include "bake/worlds/ground/region.h"

#include <gtest/gtest.h>

namespace magpie::bake {
namespace {

// Clamping makes a point beyond either end measure to that end. The tiny minimum avoids dividing
// zero by zero when both ends coincide.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  const float along = std::clamp(Dot(point - from, way) / std::max(SqrLength(way), 1e-12f), 0.0f, 1.0f);
  return Distance(point, from + way * along);
}

// Each outline is closed, so its last corner connects to the first. A region without outlines
// gives the largest float, which fails any check of nearness.
float DistanceToOutlines(Vec2 point, const Region& region) {
  float nearest = std::numeric_limits<float>::max();
  for (const Line& line : region.Outlines()) {
    for (size_t i = 0; i < line.size(); ++i) {
      nearest = std::min(nearest, DistanceToSegment(point, line[i], line[(i + 1) % line.size()]));
    }
  }
  return nearest;
}

size_t CornerCount(const Region& region) {
  size_t count = 0;
  for (const Line& line : region.Outlines()) count += line.size();
  return count;
}

// The corners run counterclockwise and the first is not repeated at the end.
Line Circle(Vec2 center, float radius, int corners) {
  Line line;
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
    line.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return line;
}

// A ring with a kink in it: a disc with a hole, minus a notch that is far larger than the tolerance.
Region Ring() {
  // The disc reaches x = 8 and the notch starts at 7.5, so it cuts 0.5 deep and 0.4 wide, against
  // a largest tolerance of 0.05.
  const Region disc = Region::Inside({Circle({5, 5}, 3, 2000)}) - Region::Inside({Circle({5, 5}, 1, 800)});
  return disc - Region::Of({{7.5f, 4.8f}, {9, 5.2f}});
}

TEST(RegionTest, SimplifyingKeepsEveryOutlineWithinTheToleranceWithFarFewerCorners) {
  const Region ring = Ring();
  for (const float tolerance : {0.0025f, 0.01f, 0.05f}) {
    SCOPED_TRACE(tolerance);
    const Region simple = ring.Simplified(tolerance);
    // The outlines are kept to a ten-thousandth of a unit.
    constexpr float ROUNDING = 2e-4f;
    for (const Line& line : ring.Outlines()) {
      // Old corners may stray from the new outline by the tolerance, which catches a feature that
      // was cut away.
      for (const Vec2 point : line) ASSERT_LE(DistanceToOutlines(point, simple), tolerance + ROUNDING);
    }
    for (const Line& line : simple.Outlines()) {
      // New corners must lie on the old outline itself, so only rounding is allowed.
      for (const Vec2 point : line) ASSERT_LE(DistanceToOutlines(point, ring), ROUNDING);
    }
    EXPECT_LT(CornerCount(simple), CornerCount(ring) / 4);
    // The hole stays open, the outside stays outside, and (5, 7), 2 from the centre, stays in the
    // ring.
    EXPECT_FALSE(simple.Contains({5, 5}));
    EXPECT_FALSE(simple.Contains({8.5f, 5}));
    EXPECT_TRUE(simple.Contains({5, 7}));
  }
}

TEST(RegionTest, SimplifyingDropsOnlyWhatIsThinnerThanTheTolerance) {
  // The strip is 0.002 thick: below the tolerance of 0.0025 it vanishes, above that of 0.001 it
  // keeps its area of 0.008.
  const Region sliver = Region::Of({{0, 0}, {4, 0.002f}});
  EXPECT_TRUE(sliver.Simplified(0.0025f).IsEmpty());
  EXPECT_NEAR(sliver.Simplified(0.001f).Area(), sliver.Area(), 1e-6f);
  const Region square = Region::Of({{0, 0}, {1, 1}});
  EXPECT_NEAR(square.Simplified(0.0025f).Area(), 1, 1e-6f);
}

}  // namespace
}  // namespace magpie::bake
