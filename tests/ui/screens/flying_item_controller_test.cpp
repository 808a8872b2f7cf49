/*
 * Checks the four points of the curve that CreateLocalPath lays between two ends: level and
 * upright, in both directions, and for ends that coincide.
 */
#include "ui/screens/flights/flying_item_controller.h"

#include <gtest/gtest.h>

namespace magpie {
namespace {

TEST(FlyingItemControllerTest, ThePathBulgesUpwardsOrWhenUprightToItsLeft) {
  // Over a length of 400 the inner points lie at a quarter and three quarters, 50 to the side.
  // Going left swaps the side, so that the curve still rises.
  const std::array<Vec2, 4> paths[] = {
      {{{0, 0}, {100, 50}, {300, 50}, {400, 0}}},
      {{{400, 0}, {300, 50}, {100, 50}, {0, 0}}},
      {{{0, 0}, {50, -100}, {50, -300}, {0, -400}}},
      {{{0, 0}, {-50, 100}, {-50, 300}, {0, 400}}},
      {{{7, 7}, {7, 7}, {7, 7}, {7, 7}}},
  };
  for (const auto& path : paths)
    EXPECT_EQ(FlyingItemController::CreateLocalPath(path.front(), path.back()), path);
}

}  // namespace
}  // namespace magpie
