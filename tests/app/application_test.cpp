/*
 * Checks what outlives a restart of the game, and when a failed save is reported.
 */
#include "engine/core/frame_time.h"
#include "engine/ports/port.h"
#include "engine/scene/node.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

using ApplicationTest = GameFixture;

TEST_F(ApplicationTest, ARestartKeepsTheSavesAndNothingElse) {
  Port<SaveStore>().Save("key", "text");
  Node::Create("left behind");
  RunFrames(3);

  Restart();
  EXPECT_EQ(Port<SaveStore>().Load("key"), "text");
  EXPECT_EQ(Node::Count(), 0u);
  EXPECT_EQ(FrameTime::Frame(), 0);
}

TEST_F(ApplicationTest, CommitsEveryFrameAndReportsNoFailureToAGameThatIsStopping) {
  int failures = 0;
  store.SetFailureHandler([&] { ++failures; });
  // The failing frame raises the count to 1, and the frame that succeeds must leave it there.
  for (const bool fail : {true, false}) {
    store.failWrites = fail;
    store.Save("key", "text");
    RunFrames();
    EXPECT_EQ(failures, 1);
  }

  // No frame runs between this save and the restart, so the write fails while stopping.
  store.failWrites = true;
  store.Save("key", "text");
  Restart();
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace magpie
