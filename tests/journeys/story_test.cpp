/*
 * Plays whole stretches of the level story: winning, restarting, leaving for home, losing focus or
 * the network. After each interruption the tests read the level's state, its id and the open
 * dialogs, which must show one clear outcome.
 */
#include <gmock/gmock.h>

#include "foundation/constants/level_type.h"
#include "support/level_journey.h"

namespace magpie {
namespace {

using Story = LevelJourney;
using testing::ElementsAre;

TEST_F(Story, ANewPlayerWinsTheFirstMapWithARestartInTheMiddle) {
  Player().Find(60);
  const int remaining = Level().remaining;

  Restart();
  WaitForHome();
  PressButton("btnPlay");
  WaitForPlay();
  EXPECT_EQ(Level().remaining, remaining);
  // Found targets drop out of the list, so after the restart its length must match the saved
  // number.
  EXPECT_EQ(std::ssize(State().targets), remaining);

  Player().Win();
  EXPECT_EQ(Level().state, "WIN");
  PressGuarded("btnPlay");
  WaitForPlay();
  EXPECT_EQ(Level().id, 2);

  Restart();
  WaitForScreen("screen_splash_art");
  EXPECT_EQ(Data().Level.Level, 2);
  EXPECT_THAT(Data().Level.CompletedLevel, ElementsAre(1));
}

TEST_F(Story, AnAreaOpensWithItsTwentiethFindAndItsDialogLeadsThere) {
  StartFirstLevel();
  EXPECT_EQ(std::ranges::count(State().targets, true, &Snapshot::Target::selectable), 20);
  Player().Find(20);
  WaitForDialog("modal_open_map");
  PressGuarded("btnOk");
  RunSeconds(2);
  // The first 20 are found and gone from the list, so these 30 all belong to the newly opened
  // area.
  EXPECT_EQ(std::ranges::count(State().targets, true, &Snapshot::Target::selectable), 30);
  EXPECT_NEAR(State().camera.position.x, 32.5, 0.01);
}

TEST_F(Story, TheLastFindCompletesTheMapOnceEvenIfItsIconNeverLands) {
  StartFirstLevel();
  Player().Find(174);
  RunSeconds(3);
  Player().Find(1);
  // The win waits for the last icon to land, so the level is still in play here. Going home now
  // means that the icon never does.
  ASSERT_EQ(Level().state, "PLAY");
  Manager().GotoHome().Forget();
  WaitForHome();
  RunSeconds(3);
  EXPECT_THAT(State().dialogs, ElementsAre());

  Restart();
  WaitForPlay();
  EXPECT_EQ(Level().id, 2);
  // The map is completed without its win dialog, and one point shows that it was counted once.
  EXPECT_EQ(Data().Level.GetOrCreateStoryData(1).ClassicPoint, 1);
}

TEST_F(Story, FocusAndPauseNeverReviveALevelThatIsLoadingWonOrLeft) {
  const auto stepAwayAndBack = [&] {
    for (const char* command : {"focus off", "pause on", "pause off", "focus on"}) Do(command);
    RunFrames(15);
  };
  // First shows that a level in play does pause and resume. The states tested after it must not be
  // turned into play by the same events.
  StartFirstLevel();
  Do("focus off");
  EXPECT_EQ(Level().state, "PAUSE");
  Do("focus on");
  EXPECT_EQ(Level().state, "PLAY");

  Do("play 3 1");
  stepAwayAndBack();
  EXPECT_EQ(Level().state, "LOADING");
  Player().Win();
  stepAwayAndBack();
  EXPECT_EQ(Level().state, "WIN");
  EXPECT_THAT(State().dialogs, ElementsAre("modal_win"));

  RemoveAdverts();
  PressGuarded("btnClose");
  WaitForHome();
  stepAwayAndBack();
  EXPECT_EQ(Level().state, "LOADING");
}

TEST_F(Story, AnotherLevelOrHomeIsNotTakenUpWhileOneLoads) {
  StartFirstLevel();
  Do("play 0 2");
  // Far enough to be in the middle of loading level 2. The two requests that follow must be
  // dropped, and not queued or mixed into it.
  RunFrames(40);
  Do("play 0 3");
  Manager().GotoHome().Forget();
  WaitForPlay();
  EXPECT_EQ(Level().id, 2);
  EXPECT_EQ(State().targets.size(), 175);
}

TEST_F(Story, ALevelThatDoesNotExistSaysComingSoonAndHomeIsStillInReach) {
  StartFirstLevel();
  Do("play 0 99");
  RunUntil([&] { return HasText("Coming soon"); });
  EXPECT_THAT(log.Errors(), ElementsAre("NOT FOUND LEVEL ENTRY DATA TO PLAY"));
  log.Clear();
  PressButton("btnHome");
  WaitForHome();
}

TEST_F(Story, TheConnectionWarningComesOnceForEachSpellOffline) {
  StartFirstLevel();
  Do("network off");
  // Long enough offline for a repeated warning to show up as a second dialog.
  RunSeconds(130);
  EXPECT_THAT(State().dialogs, ElementsAre("modal_connection_warning"));
  Do("network on");
  PressButton("buttonTryAgain");
  RunSeconds(70);
  EXPECT_THAT(State().dialogs, ElementsAre());
}

}  // namespace
}  // namespace magpie
