/*
 * Drives the tutorial of the first level, four steps that each lock part of the controls, and
 * disturbs it by restarts, dialogs, adverts and finds that come too early. Steps are recognised by
 * words on the screen. Nearly every test ends by passing the tutorial and then checking free play,
 * because the main danger is a lock that outlives its step.
 */
#include <gmock/gmock.h>

#include "foundation/instances/singleton.h"
#include "gameplay/objects/level_object.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "player_state/data_manager.h"
#include "support/level_journey.h"
#include "support/text_files.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

using testing::ElementsAre;

constexpr std::string_view PICK = "Tap it";
constexpr std::string_view LIST = "This list";
constexpr std::string_view ZOOM = "to zoom";
constexpr std::string_view BOOSTER = "Need a hint";
// Kept in the order in which the tutorial shows them, as one test walks through all four in a
// single game.
constexpr std::array STEPS{PICK, LIST, ZOOM, BOOSTER};

class TutorialJourney : public LevelJourney {
protected:
  void PlayUntilText(std::string_view words) {
    Player().PlayUntil([&](const Snapshot&) { return HasText(words); });
  }

  // The game may come back at home or directly in a level, so both are waited for, and level 1 is
  // opened only from home.
  void RestartIntoLevel() {
    Restart();
    RunUntil([&] { return State().screen == "screen_home_menu" || State().level; });
    if (!State().level) Do("play 0 1");
  }

  bool CanDragCamera() {
    const Vec2 before = State().camera.position;
    // Drags down when the camera is low and up when it is high, so that a camera at the edge of
    // its range still has room to move.
    game->Drag(MIDDLE, MIDDLE + Vec2(0, before.y < 12 ? 200 : -200));
    return Distance(before, State().camera.position) > 0.1f;
  }

  int CountLines(const char* file, std::string_view words) {
    return std::ranges::count_if(ReadLines(dataFolder.Path() / file),
                                 [&](const std::string& line) { return line.find(words) != line.npos; });
  }

  // Checks that no lock remains: no overlays, all four buttons, a camera that moves and every open
  // target selectable. It then finds a target, so each call changes the level.
  void ExpectFreePlay() {
    RunSeconds(2);
    EXPECT_THAT(State().overlays, ElementsAre());
    for (const char* button : {"btnHint", "btnCompass", "btnMagnet", "btnHome"})
      EXPECT_TRUE(HasButton(button)) << button;
    EXPECT_EQ(std::ranges::count(State().targets, true, &Snapshot::Target::selectable),
              20 - (State().level->total - State().level->remaining));
    EXPECT_TRUE(CanDragCamera());
    Player().Find(1);
  }
};

TEST_F(TutorialJourney, TeachesFourStepsOnceAndLeavesTwoHints) {
  PlayUntilText(PICK);
  const Vec2 middle = Manager().GetCenterOfAreaBounder(0);
  const auto inBound = Manager().GetAllObjectsInBound();
  // The step must point at the target nearest to the middle of the first area. Distances use the
  // objects' original positions, while the focus is compared with where the node is now.
  const auto nearest = std::ranges::min(
      inBound, {}, [&](const auto& object) { return Distance(object->OriginPosition(), middle); });
  EXPECT_LT(Distance(Manager().TutorialManager()->FocusPosition(), nearest->GetNode().Position()), 0.01f);
  EXPECT_FALSE(CanDragCamera());
  EXPECT_THAT(State().buttons, ElementsAre());

  PlayUntilText(LIST);
  game->Tap(MIDDLE);
  RunSeconds(2);
  EXPECT_TRUE(HasText(LIST)) << "a tap in the first second must not close it";

  PlayUntilText(ZOOM);
  PlayUntilText(BOOSTER);
  RunSeconds(0.5);
  // The booster step comes after five finds, 175 - 5 = 170. The free hint then finds one more,
  // which gives 169.
  EXPECT_EQ(State().level->remaining, 170);
  EXPECT_TRUE(HasText("Free"));
  EXPECT_FALSE(CanDragCamera());
  ASSERT_EQ(State().buttons.size(), 1);
  EXPECT_EQ(State().buttons[0].name, "btnHint");
  EXPECT_NEAR(State().buttons[0].point.x, MIDDLE.x + 350, 1);

  PassTutorial();
  EXPECT_EQ(State().level->remaining, 169);
  EXPECT_EQ(State().wallet.find, 2);
  EXPECT_FALSE(HasText("Free"));
  ExpectFreePlay();

  RestartIntoLevel();
  PassTutorial();
  // The counts cover the second start as well, so a step shown again after the restart would raise
  // them.
  EXPECT_EQ(log.Count("[TUTORIAL] SHOW"), 4);
  EXPECT_EQ(CountLines("analytics.jsonl", "_tutorial_step"), 4);
  EXPECT_EQ(CountLines("attribution.jsonl", "af_complete_tut"), 1);
}

TEST_F(TutorialJourney, RestartAtAnyMomentLeavesALevelThatCanBeFinished) {
  bool isOver = false;
  // Each round begins with a fresh install and restarts after one action more than the last. The
  // loop ends with the first round in which the tutorial was already over, so every earlier moment
  // has been tried.
  for (int actions = 0; !isOver; ++actions) {
    SCOPED_TRACE(actions);
    Reinstall();
    RunUntil([&] { return State().level && State().level->state == "PLAY"; });
    playtest::Player player(*game);
    for (int i = 0; i < actions; ++i) player.Act();
    isOver = !Manager().IsTutorialShowing();

    RestartIntoLevel();
    PassTutorial();
    ExpectFreePlay();
  }
  Player().Win();
}

TEST_F(TutorialJourney, LeavingTheLevelInAStepLocksNothingInTheNext) {
  for (const std::string_view step : STEPS) {
    SCOPED_TRACE(step);
    Reinstall();
    PlayUntilText(step);
    Do("play 0 2");
    RunUntil([&] { return State().level->state == "PLAY"; });
    ExpectFreePlay();
    // Leaving the level in the middle of a step must not be reported as completing the tutorial.
    EXPECT_EQ(CountLines("attribution.jsonl", "af_complete_tut"), 0);
  }
}

TEST_F(TutorialJourney, StepOutlastsADialogAndTheClearingOfOverlays) {
  for (const std::string_view step : STEPS) {
    SCOPED_TRACE(step);
    PlayUntilText(step);
    // Clears the overlays under the step, whose words must then come back by themselves.
    UIExtension::HideActivity();
    RunUntil([&] { return HasText(step); }, 60);

    RunSeconds(0.5);
    Do("open modal_setting");
    PressButton("btnClose");
    RunSeconds(1);
    EXPECT_THAT(State().dialogs, ElementsAre());
    EXPECT_TRUE(HasText(step));
  }
  PassTutorial();
  ExpectFreePlay();
}

TEST_F(TutorialJourney, AdvertAtTheFifthFindLeavesTheBoosterStepStanding) {
  playtest::Player player(*game);
  player.Find(4);
  RunSeconds(3);
  // Moves the clock forward so that an advert is due, and the fifth find then brings the advert
  // and the booster step together.
  Do("clock 200");
  RunSeconds(1);
  player.Find(1);
  RunUntil([&] { return State().advert.has_value(); });
  PressButton("advertClose");
  RunUntil([&] { return HasText(BOOSTER); }, 60);
  PassTutorial();
  ExpectFreePlay();
}

TEST_F(TutorialJourney, FindsInOneFrameBringTheBoosterStepOrSkipIt) {
  const auto findAtOnce = [](int count) {
    // Selects the objects directly with no frame in between, which taps could not do.
    for (int i = 0; i < count; ++i) Manager().GetRandomObjectInBound()->Select();
  };
  // Stops when the log announces the step, and not when its words appear, so the finds fall
  // between the two.
  Player().PlayUntil([&](const Snapshot&) { return log.Contains("SHOW USE BOOSTER STEP"); });
  findAtOnce(6);
  RunUntil([&] { return HasText(BOOSTER); }, 60);
  PassTutorial();
  EXPECT_EQ(State().wallet.find, 2);

  // Before the first step's own target can be tapped.
  Reinstall();
  RunUntil([&] { return HasText(PICK); });
  findAtOnce(5);
  RunSeconds(2);
  EXPECT_TRUE(HasText(PICK));
  PassTutorial();
  EXPECT_EQ(log.Count("SHOW USE BOOSTER STEP"), 1);
  ExpectFreePlay();
}

TEST_F(TutorialJourney, SkippedPickStepLeavesItsTargetToBeFound) {
  WaitForScreen("screen_splash_art");
  // Planted on the splash screen, before the level reads how far the tutorial has come. No step
  // may then be shown, and the target of the skipped one must still be selectable.
  Singleton::Of<DataManager>().Tracking.SetTutorialStepId(3);
  PassTutorial();
  EXPECT_FALSE(log.Contains("[TUTORIAL]"));
  ExpectFreePlay();
}

}  // namespace
}  // namespace magpie
