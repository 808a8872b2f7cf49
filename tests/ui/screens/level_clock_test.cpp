/*
 * Tests a level's clock on the virtual clock: what a countdown shows while it runs, and what it
 * hands over when it is paused.
 */
#include "ui/screens/game_play/level_clock.h"

#include "engine/core/wait.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

class LevelClockTest : public GameFixture {
protected:
  LevelClock levelClock;
};

TEST_F(LevelClockTest, PausesNeitherGainNorLoseTime) {
  int interval = 60;
  for (int pause = 0; pause < 10; ++pause) {
    levelClock.StartCountdown(interval);
    clock.Advance(pause % 2 == 0 ? 0s : 3s);
    interval = levelClock.Pause().value_or(-1);
    clock.Advance(1min);
  }
  // Five of the ten rounds run for 3 s, which takes 15 from 60; the rounds of no length and the
  // minutes between rounds cost nothing.
  EXPECT_EQ(interval, 45);
}

TEST_F(LevelClockTest, OnlyARunningCountdownHasTimeToHandOver) {
  EXPECT_EQ(levelClock.Pause(), std::nullopt);
  levelClock.StartStopwatch(clock.Now());
  EXPECT_EQ(levelClock.Pause(), std::nullopt);
  levelClock.StartCountdown(10);
  clock.Advance(1h);
  // An overrun gives 0, not a negative number, and the pause ends the countdown.
  EXPECT_EQ(levelClock.Pause(), 0);
  EXPECT_EQ(levelClock.Pause(), std::nullopt);
}

TEST_F(LevelClockTest, ADeviceClockThatIsSetBackGivesNoExtraTime) {
  levelClock.StartCountdown(60);
  clock.Advance(10s);
  // Read shows one less than the seconds left: 60 - 10 - 1.
  EXPECT_EQ(levelClock.Read(), 49);
  clock.Advance(-1h);
  EXPECT_EQ(levelClock.Read(), 49);
  clock.Advance(5s);
  // The jump back counts as no time, so 10 + 5 seconds are gone.
  EXPECT_EQ(levelClock.Pause(), 45);
}

}  // namespace
}  // namespace magpie
