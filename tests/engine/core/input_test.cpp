/*
 * Queues touches faster than frames pass and checks that none is merged or lost.
 */
#include "engine/core/input.h"

#include "support/engine_fixture.h"

namespace magpie {
namespace {

using InputTest = EngineFixture;

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeenWhole) {
  Input& input = Input::Current();
  // Finger 9 never went down, so its release must not show up as a touch.
  input.QueueUp(9);
  for (const float x : {10.0f, 20.0f}) {
    input.QueueDown(1, {x, 0});
    input.QueueUp(1);
  }
  for (const float x : {10.0f, 20.0f}) {
    // The four queued events take four frames, one each.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      Step();
      ASSERT_EQ(input.Touches().size(), 1);
      EXPECT_EQ(input.Touches()[0].phase, phase);
      EXPECT_EQ(input.Touches()[0].position.x, x);
    }
  }
  Step();
  EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace magpie
