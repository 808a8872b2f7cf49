/*
 * Checks the analytics lines that level play, button presses, spending and the periodic user
 * properties leave behind. Play drives a LevelTracker through one scripted level, and the tests
 * compare the resulting lines in full for several level types. The remaining tests call
 * FirebaseTracker directly or let the launched game tick, and cover a file that cannot be written,
 * the switch for events and the formatting of values by culture.
 */
#include <nlohmann/json.hpp>

#include "engine/core/wait.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/singleton.h"
#include "foundation/lifecycle/game_manager.h"
#include "player_state/data_manager.h"
#include "services/analytics/firebase_tracker.h"
#include "services/analytics/k_firebase_tracking.h"
#include "services/analytics/level_tracker.h"
#include "support/services_fixture.h"

namespace magpie {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsTest : public ServicesFixture {
protected:
  // A play of level 7 with one find, a new area, and a win after ten seconds.
  Lines Play(int levelType) {
    LevelTracker tracker;
    tracker.StartPlayGame();
    // Two FIND become "magnifier":2 and COMPASS becomes "compass":1, while MORE_TIME appears in no
    // count. The counts go out with the level events, not with the find.
    for (const BoosterType booster :
         {BoosterType::FIND, BoosterType::FIND, BoosterType::COMPASS, BoosterType::MORE_TIME}) {
      tracker.TrackBoosterNumber(booster);
    }
    // Finds report milliseconds and level events whole seconds, rounded down: 2500 ms gives 2500
    // for the find but 2 for the new area, and 2.5 s + 8 s gives 10 for the win.
    clock.Advance(2500ms);
    // The story's find event reports map 70 and area 1 from these arguments; the daily and
    // challenge ones report level 7 instead.
    tracker.TrackCollectItem(7, levelType, 70, 1, 10203001, {1.5f, -2.25f});
    tracker.SetAreaId(70, 2);
    tracker.TrackLevel(7, levelType, LevelStatus::OPEN_MAP);
    clock.Advance(8s);
    tracker.TrackLevel(7, levelType, LevelStatus::WIN);
    return NewAnalytics();
  }
};

TEST_F(AnalyticsTest, EachLevelTypeSendsItsOwnEvents) {
  Singleton::Of<DataManager>().Level.EventDailyData.PlayId = 3;
  // The raw string needs its own delimiter because the position ends in a bracket and a quote,
  // which would close a plain one.
  const std::string find = R"-("item_id":"10203001","position_id":"(1.50, -2.25)","play_time":2500)-";
  const std::string counts = R"("magnifier":2,"magnet":0,"compass":1,"item_number":1)";
  const std::string newArea = EventLine("main_story_play", R"("map":7,"area":2,"play_time":2,)" + counts);
  const std::string storyWin = EventLine("main_story_play", R"("map":7,"area":2,"play_time":10,)" + counts);

  EXPECT_THAT(Play(LevelType::CLASSIC),
              ElementsAre(EventLine("main_story_play", R"("map":70,"area":1,)" + find), newArea, storyWin));
  // A match level sends the story's level events but no event for the find.
  EXPECT_THAT(Play(LevelType::MATCH), ElementsAre(newArea, storyWin));
  // The daily event and the challenge send nothing for the new area. The play id is text in the
  // item event and a number in the play event.
  EXPECT_THAT(
      Play(LevelType::EVENT_DAILY),
      ElementsAre(
          EventLine("event_item", R"("play_id":"3","name":"Event_daily","level":7,)" + find),
          EventLine("event_play",
                    R"("play_id":3,"name":"Event_daily","level":7,"play_time":10,"status":1,)" + counts)));
  // The play id set above belongs to the daily event, so this one reports 0, and its find sends
  // nothing.
  EXPECT_THAT(Play(LevelType::EVENT_ZEREVE), ElementsAre(HasSubstr(R"("play_id":0,"name":"Event_zereve")")));
  EXPECT_THAT(
      Play(LevelType::CHALLENGE_CRIME),
      ElementsAre(EventLine("challenge_item", R"("name":"Challenge_crime","level":7,)" + find),
                  EventLine("challenge_play",
                            R"("name":"Challenge_crime","level":7,"status":1,"play_time":10,)" + counts)));
  // A level type without events of its own stays silent instead of falling back on the story's.
  EXPECT_THAT(Play(10), ElementsAre());
}

TEST_F(AnalyticsTest, ALevelLeftBeforeItStartedHasNoPlayTime) {
  // Without StartPlayGame there is no start to measure from, and the time has to be 0.
  LevelTracker().TrackLevel(1, LevelType::CLASSIC, LevelStatus::OUT);
  EXPECT_THAT(NewAnalytics(), ElementsAre(HasSubstr(R"("play_time":0,)")));
}

TEST_F(AnalyticsTest, ParametersKeepTheirKinds) {
  FirebaseTracker::LogButton("main", "shop");
  // The category and item numbers come out as text, the amounts as decimals, so that 40 is written
  // 40.0. In the button event above, an id that was not given is written as null.
  FirebaseTracker::LogSpendResource(0, 1, "shop", "id", 40, 2.5, 90);
  EXPECT_THAT(NewAnalytics(),
              ElementsAre(EventLine("button_click", R"("category":"main","name":"shop","id":null)"),
                          EventLine("spend_resource",
                                    R"("item_category":"0","item_id":"1","source":"shop","source_id":"id",)"
                                    R"("value":40.0,"remain_value":2.5,"total_spent_value":90.0)")));
}

TEST_F(AnalyticsTest, AFailingServiceIsLoggedAndTheGameGoesOn) {
  // A folder in the file's place makes each write fail.
  std::filesystem::create_directory(dataFolder.Path() / "analytics.jsonl");
  FirebaseTracker::LogAdCalled("banner");
  FirebaseTracker::LogAdCalled("banner");
  // Two failed events leave one message, so a lasting failure does not flood the log.
  EXPECT_EQ(log.Count("Cannot write"), 1);

  std::filesystem::remove(dataFolder.Path() / "analytics.jsonl");
  FirebaseTracker::LogAdCalled("banner");
  // The two lost events are not kept for later; just the third is written.
  EXPECT_EQ(NewAnalytics().size(), 1U);
}

TEST_F(AnalyticsTest, TheOffSwitchStopsEventsButNotThePropertiesOnTheTick) {
  // Set before the launch; it is the reason for the decimal comma in "4,99" below.
  device.culture = "de_DE";
  Launch();
  SingleBehaviour::Of<GameManager>().TimeUpdateService().StartUpdateTime();
  Singleton::Of<DataManager>().Tracking.IAPRevenue = 4.99;
  FirebaseTracker::DisableTracking();
  // The properties have not come after 24 seconds and are there after 36, so both sides of the
  // tick are covered.
  RunSeconds(24);
  EXPECT_THAT(NewAnalytics(), ElementsAre());
  EXPECT_FALSE(log.Contains("Firebase Analytics log event"));

  RunSeconds(12);
  const Lines properties = NewAnalytics();
  std::vector<std::string> names;
  // An event line among the properties has no such key, and at() would throw.
  for (const std::string& line : properties) names.push_back(nlohmann::json::parse(line).at("property"));
  EXPECT_THAT(names, ElementsAre("player_id", "appsflyer_id", "created_timestamp", "online_time", "max_map",
                                 "iap_count", "iap_revenue", "inter_ads", "inter_revenue", "rewarded_ads",
                                 "rewarded_revenue", "remaining_coin"));
  // The month may come with or without its leading zero, as locale data differ in this.
  EXPECT_THAT(properties,
              Contains(testing::ContainsRegex(R"("created_timestamp","value":"15\.0?1\.2027, 12:00:00")")));
  EXPECT_THAT(properties, Contains(R"({"property":"iap_revenue","value":"4,99"})"));

  // A second call turns events on again: the switch toggles.
  FirebaseTracker::DisableTracking();
  FirebaseTracker::LogTutorial(1, "step");
  EXPECT_THAT(NewAnalytics(), ElementsAre(IsEvent("tutorial")));

  // Without a player id the whole set of properties is held back, not just the id.
  Singleton::Of<DataManager>().Setting.PlayerId.reset();
  Singleton::Of<KFirebaseTracking>().SetUserProperties();
  EXPECT_THAT(NewAnalytics(), ElementsAre());
}

}  // namespace
}  // namespace magpie
