/*
 * Plays the game's modes and checks how each is won, timed, paid and recorded. The shared set-up
 * passes the first level and reaches home, so that every test begins with a day and a season open.
 * A test then starts a mode, lets the player helper find targets or win, and moves the clock by
 * commands. References into the player data show changes as the game makes them, while values to
 * compare with later are copied first. The table of modes runs one test body over every row.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "foundation/constants/level_type.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/utils/level_extension.h"
#include "support/level_journey.h"

namespace magpie {
namespace {

using testing::ElementsAre;

class Modes : public LevelJourney {
protected:
  // Home has to be reached before a test body starts, since several read the season or the day in
  // their first lines.
  void SetUp() override {
    LevelJourney::SetUp();
    StartFirstLevel();
    RemoveAdverts();
    // The home screen opens the day and the season.
    PressButton("btnHome");
    WaitForHome();
  }

  // Returns with the countdown running: the start button is pressed and a second is left for the
  // dialog to go.
  void BeginChallenge() {
    Play(LevelType::CHALLENGE_KITTEN, 1);
    PressButton("buttonStart");
    RunSeconds(1);
  }
};

struct Mode {
  int type;
  // The wins that it takes: one for each area of the weekly event.
  int wins;
  // Reads the mode's progress out of the level data. The bonus mode ignores its argument and looks
  // at the wallet.
  std::function<int(const PlayerLevelData&)> record;
  // What the record must give after the restart.
  int recorded;
};

// Groups 1 to 4 become types 6 to 9, so those types must keep following each other in this order.
// Winning level 1 moves the group on to level 2.
Mode Challenge(int group) {
  return {group + 5, 1, [group](const auto& level) { return level.ChallengeData.at(group).Level; }, 2};
}

class EveryMode : public Modes, public testing::WithParamInterface<Mode> {};

TEST_P(EveryMode, IsWonByTapsAndDragsAndStaysWonAfterARestart) {
  const Mode& mode = GetParam();
  Play(mode.type, 1);
  // For the weekly event this wins four times and presses on to the next area three times, as the
  // last win leaves the loop before the button. With one win the loop ends straight after the
  // check.
  for (int win = 1; win <= mode.wins; ++win) {
    Player().Win();
    EXPECT_EQ(Level().remaining, 0);
    if (win == mode.wins) break;
    PressGuarded("btnPlay");
    WaitForDialog("modal_zereve_area");
  }
  if (mode.type == LevelType::EVENT_DAILY) {
    // The run began at level 1, so a single Win has carried it through its stages to the last one.
    EXPECT_EQ(Level().id, 5);
    PressGuarded("buttonOrigin");
  }
  if (mode.type == LevelType::MATCH) ForgiveMatchNotice();

  // The record is read only after the restart, so it must have been saved and loaded again, not
  // just changed in memory.
  Restart();
  WaitForScreen("screen_splash_art");
  EXPECT_EQ(mode.record(Data().Level), mode.recorded);
}

// The last argument names each test after its mode. GoogleTest needs these names to be unique and
// made of letters, digits or underscores. The expected 2 stands for the next level, the weekly 4
// for finished areas, and the bonus mode's 1 for having any coins.
INSTANTIATE_TEST_SUITE_P(
    , EveryMode,
    testing::Values(
        Mode{LevelType::CLASSIC, 1, [](const auto& level) { return level.Level; }, 2},
        Mode{LevelType::MATCH, 1, [](const auto& level) { return level.StoryPointData.at(1).MatchPoint; }, 1},
        Mode{LevelType::BONUS_COIN, 1,
             [](const auto&) { return int{Singleton::Of<DataManager>().GetMoney(MoneyType::COIN) > 0}; }, 1},
        Mode{LevelType::EVENT_BLACK_WHITE, 1,
             [](const auto& level) { return level.EventBlackWhiteData.Level; }, 2},
        Mode{LevelType::EVENT_DAILY, 1, [](const auto& level) { return level.EventDailyData.StarNumber; }, 3},
        Mode{LevelType::EVENT_ZEREVE, 4, [](const auto& level) { return level.EventZereveData.Progress; }, 4},
        Challenge(1), Challenge(2), Challenge(3), Challenge(4)),
    [](const auto& mode) { return LocalizationUtils::GetTrackingModeName(mode.param.type); });

TEST_F(Modes, ACountdownStandsStillDuringAPauseAndOnlyRunsOnceStarted) {
  Play(LevelType::CHALLENGE_KITTEN, 1);
  const int interval = Manager().LvlInterval;
  // The clock jumps far ahead while the opening dialog still waits, and the countdown must not
  // have begun.
  for (const char* command : {"pause on", "pause off", "clock 1000"}) Do(command);
  RunSeconds(2);
  EXPECT_THAT(State().dialogs, ElementsAre("modal_level_begin"));

  PressButton("buttonStart");
  RunUntil([&] { return State().dialogs.empty(); });
  // The jump lies between pause on and pause off, so none of its 1000 seconds may count.
  for (const char* command : {"pause on", "clock 1000", "pause off"}) Do(command);
  // The two waits add up to the interval plus one second: still playing 3 seconds before the end,
  // over 1 second after it.
  RunSeconds(interval - 3);
  EXPECT_EQ(Level().state, "PLAY");
  RunSeconds(4);
  EXPECT_EQ(Level().state, "TIMEUP");
}

TEST_F(Modes, ACountdownStartedAsThePlayerGoesAwayWaitsForTheirReturn) {
  Play(LevelType::CHALLENGE_KITTEN, 1);
  PressButton("buttonStart");
  // No time passes after the press, so the focus is lost while the countdown is only starting.
  Do("focus off");
  RunSeconds(1);
  Do("clock 3600");
  RunSeconds(1);
  EXPECT_EQ(Level().state, "PAUSE");

  Do("focus on");
  RunSeconds(1);
  EXPECT_EQ(Level().state, "PLAY");
  // The same jump that counted for nothing while away now uses up the time, which shows that the
  // countdown really runs again.
  Do("clock 3600");
  WaitForDialog("modal_time_up");
}

TEST_F(Modes, AWinAfterTheSeasonsEndCountsNothingAndHomeOpensTheNextSeason) {
  const PlayerEventZereveData& weekly = Data().Level.EventZereveData;
  // A copy, because the reference above will show the new season's number later.
  const int season = weekly.Season;
  Play(LevelType::EVENT_ZEREVE, 1);
  Player().Win();
  EXPECT_EQ(weekly.Progress, 1);

  // Seven days, which is past the end of a weekly season wherever in the week it began. The next
  // area can still be played, but its win leaves the progress at 1.
  Do("clock 604800");
  PressGuarded("btnPlay");
  WaitForDialog("modal_zereve_area");
  Player().Win();
  EXPECT_EQ(weekly.Progress, 1);

  PressGuarded("btnClose");
  WaitForHome();
  // Only the return home opens the new season, which starts again with no progress at level 1.
  EXPECT_NE(weekly.Season, season);
  EXPECT_EQ(weekly.Progress, 0);
  EXPECT_EQ(weekly.Level, 1);
  PressButton("btnEvent");
  RunUntil([&] { return HasText("6d:23h:59m"); });
}

TEST_F(Modes, TheDailyEventKeepsItsDayUntilMidnightAndThenOpensTheNext) {
  const PlayerEventDailyData& daily = Data().Level.EventDailyData;
  const int day = daily.Level;
  // The order matters, as the clock moves on from pass to pass: one hour stays within the day, and
  // twelve more cross midnight.
  for (const auto& [seconds, expectedDay] : {std::pair{3600, day}, std::pair{43200, day + 1}}) {
    Play(LevelType::EVENT_DAILY, daily.GetCurrentDailyLevelId());
    Do(fmt::format("clock {}", seconds));
    PressButton("btnHome");
    PressButton("buttonYes");
    WaitForHome();
    EXPECT_EQ(daily.Level, expectedDay);
  }
}

TEST_F(Modes, TimeBoughtAtTimeUpIsThirtySecondsAndNoMore) {
  // Exactly the price, so the wallet is empty after the purchase.
  Data().AddMoney(MoneyType::COIN, 40);
  BeginChallenge();
  Do("clock 1000");
  WaitForDialog("modal_time_up");
  PressButton("btnBuy");
  // 27 seconds are within the bought 30, and the 4 that follow make 31, which is past them.
  RunSeconds(27);
  EXPECT_EQ(Level().state, "PLAY");
  EXPECT_EQ(State().wallet.coin, 0);
  RunSeconds(4);
  EXPECT_THAT(State().dialogs, ElementsAre("modal_time_up"));
}

TEST_F(Modes, TimeCannotRunOutWhileTheLastIconFlies) {
  BeginChallenge();
  Player().Find(Level().remaining);
  // Everything is found but the win has not come up yet. The jump would use up the time, yet only
  // the win dialog may follow.
  Do("clock 1000");
  RunSeconds(4);
  EXPECT_THAT(State().dialogs, ElementsAre("modal_win"));
}

TEST_F(Modes, ABonusLevelGoesOnAfterAnAdvertAndPaysItsFindsOnceWhenGivenUp) {
  Play(LevelType::BONUS_COIN, 1);
  Player().Find(3);
  Do("clock 1000");
  PressButton("buttonBonusTime");
  RunSeconds(6);
  PressButton("advertClose");
  Player().Find(2);
  RunSeconds(30);
  PressButton("buttonMissOut");
  WaitForDialog("modal_win");
  RunSeconds(3);
  // Three finds before the advert and two after it make 5 coins; paying the first three twice
  // would give 8.
  EXPECT_EQ(State().wallet.coin, 5);
}

TEST_F(Modes, ADailyRunOverAClockPutFarAheadEarnsOneStar) {
  const PlayerEventDailyData& daily = Data().Level.EventDailyData;
  // Stages count from 0, so the last is one below the maximum.
  const int lastStage =
      LevelExtension::GetDailyLevelId(LevelExtension::MAX_EVENT_DAILY_STAGE - 1, daily.Level);
  Play(LevelType::EVENT_DAILY, daily.GetCurrentDailyLevelId());
  // Stops once the last stage can be played and nothing lies over it, so the clock jumps during
  // play and not during a stage change.
  Player().PlayUntil([&](const Snapshot& state) {
    return state.level->id == lastStage && state.level->state == "PLAY" && state.overlays.empty();
  });
  // Further than the seconds that an int holds.
  Do("clock 2200000000");
  Player().Win();
  // The same run without the jump records 3 stars in the table of modes.
  EXPECT_EQ(daily.StarNumber, 1);
}

TEST_F(Modes, ADailyStageWithoutItsLayoutIsNeitherPlayedNorTracked) {
  const PlayerEventDailyData& daily = Data().Level.EventDailyData;
  const int firstStage = LevelExtension::GetDailyLevelId(0, daily.Level);
  const int secondStage = LevelExtension::GetDailyLevelId(1, daily.Level);
  // Puts a plain asset without a layout under the second stage's key. This has to happen before
  // play starts, so that the stage change comes upon it.
  AssetStore::Current().Add(fmt::format("scriptable_level_{}_{}_0", LevelType::EVENT_DAILY, secondStage),
                            std::make_shared<Asset>());
  Play(LevelType::EVENT_DAILY, daily.GetCurrentDailyLevelId());
  Player().Find(Level().remaining);
  RunUntil([&] { return HasText("Coming soon"); });
  EXPECT_THAT(log.Errors(), ElementsAre("NOT FOUND SCRIPTABLE LEVEL DATA TO PLAY"));
  log.Clear();
  // The failed change leaves the first stage as the current level.
  EXPECT_EQ(Level().id, firstStage);

  Manager().GotoHome().Forget();
  WaitForHome();
  // Level id × 100 + area.
  EXPECT_LT(Data().Tracking.MaxMap, secondStage * 100);
}

TEST_F(Modes, LeavingDuringADailyStageChangeEndsTheRun) {
  // Leaves at several moments of the change, counted in frames from the first sight of the win, so
  // that different steps of it are cut short.
  for (const int frames : {0, 35, 52, 60, 100}) {
    Play(LevelType::EVENT_DAILY, 1);
    Player().Find(Level().remaining);
    RunUntil([] { return Manager().State() == GameState::WIN; });
    RunFrames(frames);
    Manager().GotoHome().Forget();
    // Long enough for a leftover step of the change to show itself as a wrong screen, target or
    // dialog.
    RunSeconds(6);
    const Snapshot state = State();
    EXPECT_EQ(state.screen, "screen_home_menu") << frames;
    EXPECT_EQ(state.level->state, "LOADING") << frames;
    EXPECT_TRUE(state.targets.empty() && state.overlays.empty() && state.dialogs.empty()) << frames;
  }
}

TEST_F(Modes, LeavingAfterAWeeklyAreaLeavesNoDialogBehind) {
  Play(LevelType::EVENT_ZEREVE, 1);
  Player().Win();
  PressGuarded("btnClose");
  WaitForHome();
  // Without arguments this matches only an empty list.
  EXPECT_THAT(State().dialogs, ElementsAre());
}

}  // namespace
}  // namespace magpie
