/*
 * Fixes the saved text of the player's records and how older, odd or damaged text is read back.
 * Text and Read convert a single record without the store, while the tests that fill the store and
 * restart go through the loading and saving of the whole player state. LEVEL_TEXT is the common
 * sample: one test expects it back unchanged, and another damages it at random.
 */
#include <cmath>
#include <random>

#include "player_state/state_fixture.h"

namespace magpie {
namespace {

using SavedForm = StateFixture;

// A target is an array of object id, type, x, y, id on the map and sorting order. In a progress,
// "3" is the map id, and "5" pairs each object id with its full number, found ones included.
constexpr std::string_view LEVEL_TEXT =
    R"({"0":7,"2":[{"1":[[10234,1,0.1,-2.0,10234000,1],[99999,4,12.5,40.0,99999999,250]],"3":7,"4":1,)"
    R"("5":[[10234,2],[99999,1]]}],"3":[1,2,3,4,5,6],"10":{"0":2,"1":"2027-01-14T12:00:00+07:00"},)"
    R"("11":{"1":"2027-01-15T09:30:00.125+07:00","2":2,"3":4,"4":1},)"
    R"("12":{"0":9,"1":"2027-01-20T00:00:00+07:00","2":8,"3":{"5":2,"4":1},"4":1},)"
    R"("13":[{"1":[],"3":2,"4":0,"5":[]}],"14":[{"0":3,"1":1}],"15":[{"0":1,"1":1,"2":0}]})";

TEST_F(SavedForm, FreshRecordsAreWrittenExactly) {
  // Most dates of a fresh record lie one day before the fixture's clock, while the tracking record
  // begins at the current time. The offset comes from the fixture's time zone.
  EXPECT_EQ(
      Text(PlayerResourceData()),
      R"({"0":{"2":60},"1":{},"2":{},"3":"2027-01-14T12:00:00+07:00","4":"2027-01-14T12:00:00+07:00"})");
  EXPECT_EQ(Text(PlayerSettingData()), R"({"0":true,"1":true,"2":true,"3":false,"4":null,"5":null})");
  EXPECT_EQ(Text(PlayerPurchaseData()), R"({"0":0,"1":false,"2":false,"3":"2027-01-14T12:00:00+07:00"})");
  EXPECT_EQ(
      Text(PlayerTrackingData()),
      R"({"0":"2027-01-15T12:00:00+07:00","1":0.0,"2":0,"3":0,"4":0,"5":0,"6":0.0,"7":0.0,"8":0.0,"9":0,)"
      R"("10":{},"11":{},"12":{},"13":{},"14":{},"15":{},"16":false,"17":0})");
  EXPECT_EQ(Text(PlayerLevelData()),
            R"({"0":1,"2":[],"3":[],"10":{"0":1,"1":"2027-01-14T12:00:00+07:00"},)"
            R"("11":{"1":"2027-01-14T12:00:00+07:00","2":0,"3":0,"4":0},)"
            R"("12":{"0":1,"1":"2027-01-14T12:00:00+07:00","2":0,"3":{},"4":0},"13":[],"14":[],"15":[]})");
}

TEST_F(SavedForm, ALevelRecordComesBackByteForByteAndIsFiledByItsKeys) {
  const auto record = Read<PlayerLevelData>(LEVEL_TEXT);
  EXPECT_EQ(Text(record), LEVEL_TEXT);
  // The key 7 is the progress's own "3", not its place in the list. The total is 2 + 1 from the
  // pairs in "5"; what remains is the two targets listed.
  EXPECT_EQ(record.GetTotalClassicTargetNumber(7), 3);
  EXPECT_EQ(record.GetRemainClassicTargetNumber(7), 2);
  EXPECT_EQ(record.LevelClassicProgresses.at(7)->GetObjectNumber(APPLE), 1);
  EXPECT_EQ(record.ChallengeData.at(1).Level, 3);
}

TEST_F(SavedForm, OlderKeyedFormsStillRead) {
  // Keyed objects and arrays may be mixed in one list. Absent fields become 0, fractions are cut
  // toward zero (10234.9 to 10234, -1.9 to -1), surplus values are ignored, and the entry with
  // nothing but a type is dropped. Writing always gives the array form.
  const auto progress = Read<PlayerProgressData>(
      R"({"1":[{"0":10234,"1":3,"2":[1.5,2],"3":10234001,"4":1000},{"0":10234,"3":10234002},)"
      R"([10234.9,1,0,0,10234003,-1.9,"more"],{"1":2}],"3":5,"5":[{"0":10234,"1":4},{"0":7}]})");
  EXPECT_EQ(Text(progress), R"({"1":[[10234,3,1.5,2.0,10234001,1000],[10234,0,0.0,0.0,10234002,0],)"
                            R"([10234,1,0.0,0.0,10234003,-1]],"3":5,"4":0,"5":[[10234,4],[7,0]]})");
}

TEST_F(SavedForm, MissingNullAndUnknownPropertiesLeaveAUsableRecord) {
  EXPECT_EQ(Text(Read<PlayerLevelData>(R"({"1":{"x":[]},"2":null,"3":null,"11":null,"14":null})")),
            Text(PlayerLevelData()));
  // A saved map takes the place of the default one; it is not merged into it.
  EXPECT_EQ(Read<PlayerResourceData>(R"({"0":{"1":5}})").MoneyData.size(), 1u);
  EXPECT_TRUE(Read<PlayerTrackingData>(R"({"10":null})").TotalEarnItem.empty());

  // Numbers that fit an int but make no sense are brought into range: the level rises to 1, the
  // stars to 0, the daily level falls to 5, hence stage 21, and the weekly progress falls to 30.
  const auto wild = Read<PlayerLevelData>(R"({"0":-5,"11":{"2":-2147483648,"3":2147483647},"12":{"2":999}})");
  EXPECT_EQ(wild.Level, 1);
  EXPECT_EQ(wild.EventDailyData.StarNumber, 0);
  EXPECT_EQ(wild.EventDailyData.GetCurrentDailyLevelId(), 21);
  EXPECT_EQ(wild.EventZereveData.Progress, 30);
}

TEST_F(SavedForm, OfRepeatedElementsTheLaterWinsAndCountsOnce) {
  const auto record = Read<PlayerLevelData>(
      R"({"2":[{"3":1,"4":8},{"1":[[10234,1,0,0,10234000,1],[10234,1,9,9,10234000,1]],"3":1,"4":9}]})");
  const PlayerProgressData& progress = *record.LevelClassicProgresses.at(1);
  EXPECT_EQ(progress.ABMapId, 9);
  EXPECT_EQ(progress.TargetObjects.at(10234000).Position.x, 9);
  EXPECT_EQ(progress.GetObjectNumber(APPLE), 1);
  // The target's duplicate is logged first because a progress is read in full before it is filed
  // under its map id.
  EXPECT_THAT(log.Errors(), testing::ElementsAre("[DUPLICATED] key=10234000", "[DUPLICATED] key=1"));
}

TEST_F(SavedForm, AnUnreadableRecordIsSetAsideAndLeavesTheOthersAlone) {
  // The deep nesting sits in a property that the record does not know, so even skipping a value
  // must not use up the stack.
  const std::string deep = R"({"9":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"0":2})";
  // One fault each, among them a level one above the largest int, a target with five values
  // instead of six, a coordinate too large for a float, a key that is no number and a byte that is
  // not UTF-8. A fraction is refused as a level, although it is cut within a target.
  for (const std::string& text : std::vector<std::string>{
           "", "null", "[]", "not json", R"({"0":"7"})", R"({"0":2.5})", R"({"0":null})",
           R"({"0":2147483648})", R"({"0":1e999})", R"({"2":[null]})", R"({"2":[{"1":[[1,1,0,0,1]]}]})",
           R"({"2":[{"5":[[1]]}]})", R"({"2":[{"1":[[1,1,1e300,0,1,1]]}]})", R"({"10":{"1":"yesterday"}})",
           R"({"12":{"3":{"x":1}}})", "{\"9\":\"\xff\"}", deep}) {
    SCOPED_TRACE(text.substr(0, 60));
    store.records = {{"PlayerLevelData", text}, {"PlayerResourceData", R"({"0":{"1":5}})"}};
    Restart();
    // Cleared after the restart, so the one error counted below comes from the calls that follow.
    log.Clear();

    EXPECT_EQ(Text(Data().Level), Text(PlayerLevelData()));
    EXPECT_EQ(Data().GetMoney(MoneyType::COIN), 5);
    EXPECT_EQ(log.Errors().size(), 1u);
    // Reading leaves the bad text in place, and after the next save it is found under a key of its
    // own. Comparing inside EXPECT_TRUE keeps a failure from printing texts of 200,000 characters.
    EXPECT_TRUE(store.records.at("PlayerLevelData") == text);
    Data().SaveData();
    EXPECT_TRUE(store.records.at("PlayerLevelData.unreadable") == text);
  }
}

TEST_F(SavedForm, WhateverIsReadFromADamagedTextCanBeSavedAndReadAgain) {
  const std::vector<std::string> pieces{"",   "null", "-", "9", "2147483647", "e30",
                                        ".5", "[",    "}", ",", "\"",         "0000"};
  // The engine's sequence is laid down by the standard, so with this seed every run damages the
  // text in the same ways.
  std::mt19937 random(1);
  int readable = 0;
  for (int round = 0; round < 5000; ++round) {
    std::string text(LEVEL_TEXT);
    const std::size_t at = random() % text.size();
    const std::size_t length = random() % 4;
    // A length of 0 inserts the piece, and an empty piece deletes up to three characters. Near the
    // end replace takes only what is there.
    text.replace(at, length, pieces[random() % pieces.size()]);
    std::string written;
    try {
      written = Text(Read<PlayerLevelData>(text));
    } catch (const std::exception&) {
      // Refusing a damaged text is a good outcome; only texts that were accepted are checked
      // further.
      continue;
    }
    ++readable;
    // Compared with the first rewriting, not with the damaged text, since reading may drop or
    // correct values.
    ASSERT_EQ(Text(Read<PlayerLevelData>(written)), written) << text;
  }
  // Without this the test would pass even if every text were refused.
  EXPECT_GT(readable, 100);
}

TEST_F(SavedForm, ValuesThatJsonCannotHoldDoNotSpoilTheRecord) {
  PlayerSettingData settings;
  // The quote and the line break come back through escapes; the lone byte is not valid UTF-8 and
  // returns as the replacement character.
  settings.PlayerId = "a\"\n\xff";
  EXPECT_EQ(Read<PlayerSettingData>(Text(settings)).PlayerId, "a\"\n\uFFFD");

  Data().Tracking.OnIntersAdRevenue(1.5);
  // A sum that once took in NaN would stay NaN, and JSON has no number for it, so the 1.5 must
  // survive both calls.
  Data().Tracking.OnIntersAdRevenue(NAN);
  Data().Tracking.OnRewardedAdRevenue(INFINITY);
  EXPECT_EQ(Read<PlayerTrackingData>(store.records.at("PlayerTrackingData")).IntersRevenue, 1.5);
}

}  // namespace
}  // namespace magpie
