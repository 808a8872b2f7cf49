/*
 * Drives the player's level record through wins, finds, restarts and clock changes, then checks
 * its fields or the text it has saved. LevelRecord installs a short level table, and tests that
 * depend on other rows install theirs before the calls that read them. The record is reached
 * through Data() on every use, so after a restart the same calls show what was loaded from the
 * store.
 */
#include "foundation/constants/level_type.h"
#include "player_state/state_fixture.h"
#include "player_state/tables/collection_data.h"
#include "player_state/tables/level_challenge_group_data.h"
#include "player_state/tables/level_data.h"
#include "player_state/tables/level_event_daily_reward.h"

namespace magpie {
namespace {

using namespace std::chrono_literals;

class LevelRecord : public StateFixture {
protected:
  void OnStarted() override {
    // The classic story, type 0, ends at level 3, and its levels 1 to 3 lie on maps 11 to 13, the
    // map ids that the tests pass to Layout.
    UseTable<LevelData>(
        "type,levelId,abLevelId,mapId,abMapId,intervalTime\n0,1,0,11,0,0\n0,2,0,12,0,0\n0,3,0,13,0,0\n"
        "3,1,0,1,0,0\n3,2,0,2,0,0");
  }

  static PlayerLevelData& Record() { return Data().Level; }

  // Works from the targets still left, so it also finishes a map on which some were found before.
  static void FindAll(PlayerProgressData& progress) {
    for (const LevelObjectData& object : progress.TargetObjects.Values()) {
      progress.OnCollectObject(object.IdOnMap, object.Position);
    }
  }
};

TEST_F(LevelRecord, TheStoryRisesOneLevelAtATimeAndStopsAtItsEnd) {
  // From level 1, winning level 3 raises the story to 2 only, and winning 1 again adds nothing.
  // Winning 2 leads to 3, where the table ends. The level is read from the stored text, so each
  // call has to save by itself.
  for (const auto& [completed, reached] : {std::pair{3, 2}, {1, 2}, {2, 3}, {3, 3}}) {
    Record().OnCompletedLevel(LevelType::CLASSIC, completed, 0);
    EXPECT_EQ(Read<PlayerLevelData>(store.records.at("PlayerLevelData")).Level, reached);
  }
  // Level 3 was won twice but is listed once, at the place of its first win.
  EXPECT_THAT(Record().CompletedLevel, testing::ElementsAre(3, 1, 2));

  PlayerStoryData& points = Record().GetOrCreateStoryData(3);
  EXPECT_FALSE(points.IsPlayableBonusCoin());
  // The bonus needs a win of the level in both modes; the classic one came from the loop above.
  Record().OnCompletedLevel(LevelType::MATCH, 3, 0);
  EXPECT_TRUE(points.IsPlayableBonusCoin());
  points.OnPlayableBonusCoin();
  // The second call has nothing left to spend and must not take the points below zero.
  points.OnPlayableBonusCoin();
  EXPECT_EQ(std::pair(points.ClassicPoint, points.MatchPoint), std::pair(0, 0));
}

TEST_F(LevelRecord, AMapResumesUntilItIsFinishedAndARefusedCollectChangesNothing) {
  const ScriptableLevelData layout = Layout(11);
  // Without a layout only a progress that exists already can be returned, and there is none yet.
  EXPECT_EQ(Record().GetClassicPlayerProrgess(11, nullptr), nullptr);
  const auto progress = Record().GetClassicPlayerProrgess(11, &layout);

  // The position given is not the apple's (3, 4), yet the collect succeeds: the id on the map
  // decides.
  EXPECT_TRUE(progress->OnCollectObject(10234001, {}));
  EXPECT_FALSE(progress->OnCollectObject(10234001, {}));
  EXPECT_EQ(progress->GetObjectNumber(APPLE), 1);
  EXPECT_EQ(progress->GetTotalTargetNumber(), 3);
  EXPECT_THAT(log.Errors(),
              testing::ElementsAre("Not found object id 10234001 at position (0.00, 0.00) to remove"));
  EXPECT_EQ(Record().GetClassicPlayerProrgess(11, &layout), progress);
  // The match mode keeps a progress of its own, so the apple found in classic mode is still to be
  // found here.
  EXPECT_EQ(Record().GetMatchPlayerProrgess(11, &layout)->RemainTargetNumber(), 3);

  FindAll(*progress);
  // Asking for a finished map starts it afresh, with all three targets.
  EXPECT_EQ(Record().GetClassicPlayerProrgess(11, &layout)->RemainTargetNumber(), 3);
}

TEST_F(LevelRecord, AWinThatWasCutShortIsRecordedOnce) {
  Record().Level = 3;
  const ScriptableLevelData layout = Layout(13);
  EXPECT_FALSE(Await(Record().RecordInterruptedCompletion(0)));
  const auto progress = Record().GetClassicPlayerProrgess(13, &layout);
  EXPECT_FALSE(Await(Record().RecordInterruptedCompletion(0)));
  FindAll(*progress);
  // The targets are all found and saved, but no completion was recorded, as if the application had
  // ended between the last find and the win. The two earlier calls return false because there was
  // first no progress and then an unfinished one.
  Data().SaveLevelData();

  Restart();
  EXPECT_TRUE(Await(Record().RecordInterruptedCompletion(0)));
  EXPECT_FALSE(Await(Record().RecordInterruptedCompletion(0)));
  EXPECT_EQ(Record().GetOrCreateStoryData(3).ClassicPoint, 1);
}

TEST_F(LevelRecord, ChallengesAndBlackAndWhiteMoveOnAndStartOver) {
  UseTable<LevelChallengeGroupData>("groupId,levelIds\n1,5;4");
  const auto settled = [this] {
    Await(Record().SetupLevelChallenge(1));
    return Record().ChallengeData.at(1).Level;
  };
  EXPECT_EQ(settled(), 4);
  // The group runs in ascending order, 4 then 5, though its row lists 5 first. Winning a level
  // other than the current one does not move it, and after 5 it starts over at 4.
  for (const auto& [completed, current] : {std::pair{5, 4}, {4, 5}, {4, 5}, {5, 4}}) {
    Record().OnCompletedChallengeLevel(completed, 1);
    EXPECT_EQ(settled(), current);
  }
  // Neither a group without a row nor the group id -1 may leave an entry behind.
  Await(Record().SetupLevelChallenge(2));
  Record().OnCompletedChallengeLevel(1, -1);
  EXPECT_EQ(Record().ChallengeData.size(), 1u);

  for (const auto& [completed, next] : {std::pair{1, 2}, {2, 1}}) {
    Record().OnCompletedBlackWhiteLevel(completed);
    EXPECT_EQ(Read<PlayerLevelData>(store.records.at("PlayerLevelData")).EventBlackWhiteData.Level, next);
  }
}

TEST_F(LevelRecord, TheDailyEventRollsOverUntilPlayedAndPaysEachStarOnce) {
  UseTable<LevelEventDailyReward>("star,reward\n1,coin:10\n2,coin:50\n3,coin:100");
  PlayerEventDailyData& daily = Record().EventDailyData;
  // Until the event is played, every Initialize moves it on by one level of five stages: level 2
  // begins at stage 6, level 5 at (5 - 1) * 5 + 1 = 21.
  for (const int firstStage : {1, 6, 11, 16, 21}) {
    daily.Initialize();
    EXPECT_EQ(daily.GetCurrentDailyLevelId(), firstStage);
  }
  daily.OnPlay();
  daily.Initialize();
  EXPECT_EQ(daily.Level, 5);

  // The first time earns one star and 10 coins. A time of 299 earns three, and only the two unpaid
  // ones are paid: 50 + 100 = 150. A result that brings no new star pays nothing.
  for (const auto& [seconds, coins] : {std::pair{420, 10}, {500, 0}, {299, 150}, {300, 0}}) {
    EXPECT_EQ(Await(daily.ClaimRewards(seconds)).value_or(Resource()).resourceNumber, coins);
  }

  // Only twelve hours have passed, so it is the change of date that counts. After level 5 the
  // event returns to level 1.
  clock.Set("2027-01-16T00:00:00");
  daily.Initialize();
  EXPECT_EQ(std::tuple(daily.Level, daily.StarNumber, daily.PlayId), std::tuple(1, 0, 0));
}

TEST_F(LevelRecord, TheWeeklyEventUnlocksAgentsAboveTheirPointsAndCyclesItsSeasons) {
  UseTable<CollectionData>("agentId,seasonId,pointNumber\n1,0,1\n2,1,1\n3,1,30");
  PlayerEventZereveData& weekly = Record().EventZereveData;
  Await(weekly.Initialize());
  Await(weekly.OnComplete());
  // Agent 2 needs more than its 1 point, so one completion is not enough.
  EXPECT_EQ(weekly.Agents, (OrderedMap<int, int>{{2, AgentState::IN_EVENT}, {3, AgentState::IN_EVENT}}));
  for (int stage = 0; stage < 31; ++stage) Await(weekly.OnComplete());
  Await(weekly.Initialize());
  // Progress stops at 30, which is not above agent 3's 30 points, so that agent stays locked
  // however many stages are won.
  EXPECT_EQ(weekly.Agents, (OrderedMap<int, int>{{2, AgentState::UNLOCK}, {3, AgentState::IN_EVENT}}));

  clock.Advance(7 * 24h + 1s);
  // The time is up, so this win is not counted: the level stays at 33, from 1 plus the 32 wins
  // before. The next Initialize starts season 0 again, and agent 2 stays unlocked.
  Await(weekly.OnComplete());
  EXPECT_EQ(std::tuple(weekly.Season, weekly.Level, weekly.Progress), std::tuple(1, 33, 30));
  Await(weekly.Initialize());
  EXPECT_EQ(std::tuple(weekly.Season, weekly.Level, weekly.Progress), std::tuple(0, 1, 0));
  EXPECT_EQ(weekly.Agents.at(1), AgentState::IN_EVENT);
  EXPECT_EQ(weekly.Agents.at(2), AgentState::UNLOCK);
}

TEST_F(LevelRecord, CallsThatWaitForTheSameTableActOnce) {
  PlayerEventZereveData& weekly = Record().EventZereveData;
  // Both calls begin before either is awaited, and the season may move on from 0 only once.
  Await(WhenAll(weekly.Initialize(), weekly.Initialize()));
  EXPECT_EQ(weekly.Season, 1);

  const auto first = Record().EventDailyData.ClaimRewards(1);
  const auto second = Record().EventDailyData.ClaimRewards(1);
  // Exactly one of the two claims gets the reward; which one does not matter.
  EXPECT_NE(Await(first).has_value(), Await(second).has_value());
}

}  // namespace
}  // namespace magpie
