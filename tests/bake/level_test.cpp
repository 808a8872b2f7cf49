/*
 * Bakes levels for a small world and checks where their targets are hidden and which levels are
 * refused. The fixture writes a table of objects and a world with spots, and each test writes its
 * levels through FaultsOf, which bakes them as well. Layout then reads the result of that bake, so
 * it must come after. Most refusals are checked by the wording of the fault, since that is what
 * tells a level's author what to change.
 */
#include "bake/levels/layout_writer.h"
#include "bake/levels/level_table.h"
#include "bake/world_fixture.h"
#include "bake/worlds/world_frame.h"
#include "player_state/layouts/scriptable_level_data.h"

namespace magpie::bake {
namespace {

using testing::HasSubstr;

class LevelTest : public WorldFixture {
protected:
  // The objects a to d get the ids 10101 to 10104, so an id minus 10101 gives the letter's place.
  // The bird fits only spots tagged sky, and the cube counts as like the scenery's box.
  LevelTest() {
    std::string table = "id,name,picture,size,tags,idle,like\n";
    for (int i = 0; i < 4; ++i) {
      PutBlock(fmt::format("objects/{:c}", 'a' + i), 100, 100);
      table += fmt::format("{},{:c},,1,ground,,\n", 10101 + i, 'a' + i);
    }
    Put("objects/1.csv", table + "10105,bird,a paint=blue,1,sky,,\n10106,cube,b paint=blue,1,ground,,box\n");
    // The spots probe limits: peeping and buried are only 0.2 apart beside the wall, yet the first
    // is accepted and the second is too well covered.
    PutWorld(R"(
      <wall at="10 10"/> <box at="10 30"/>
      <spot name="peeping" at="13 10.5"/> <spot name="buried" at="12.8 10.5"/> <spot name="high" at="5 31"/>
      <spot name="tiny" at="5 5" max="0.8"/> <spot at="5 20" tags="sky"/> <spot at="5.5 20" tags="sky"/>)");
  }

  void AddSteps(Pipeline& pipeline) override {
    pipeline.Add("levels", Stage::Sources, [](Job& job) { WriteLayouts(job, 1); });
    // The table step also demands rows for levels that most tests do not have, so a test must ask
    // for it before baking.
    if (checksTable) pipeline.Add("table", Stage::References, CheckLevelTable);
  }

  // Replaces the file of levels and bakes. The levels stand on one line, which is why faults begin
  // with "levels/1.xml:1: ".
  std::string FaultsOf(const std::string& level) {
    Put("levels/1.xml", "<levels>" + level + "</levels>");
    return Faults();
  }
  // Puts each text into the area of its position: the first goes to area 0.
  static std::string InAreas(const char* type, std::array<const char*, AREA_COUNT> areas) {
    std::string text = fmt::format("<level type='{}' map='1'>", type);
    for (int i = 0; i < AREA_COUNT; ++i) text += fmt::format("<area index='{}'>{}</area>", i, areas[i]);
    return text + "</level>";
  }
  static std::string Daily(const char* targets, int area = 0) {
    return fmt::format("<level type='daily' map='1' area='{}'>{}</level>", area, targets);
  }
  // The number is the level type as used in file names; the tests here read 0 for story, 4 for
  // daily and 5 for weekly.
  ScriptableLevelData Layout(int type) const {
    return ScriptableLevelData::FromText(Baked(fmt::format("scriptable_level_{}_1_0.layout", type)));
  }

  bool checksTable = false;
};

TEST_F(LevelTest, AStoryMapsTargetsLieApartInsideTheirAreasAndTheSameAtEveryBake) {
  ASSERT_EQ(FaultsOf(InAreas("story", {"a*20", "b*30", "c*50", "d*75"})), "");
  const ScriptableLevelData layout = Layout(0);
  // All targets must have been placed: 20 + 30 + 50 + 75 = 175.
  ASSERT_EQ(layout.findObjects.size(), 175);
  for (const auto& [id, object] : layout.findObjects) {
    // Letters and areas are in the same order here, so the object's id leads to its area.
    // Shrinking that by 1.5 on each side checks the distance from the border too.
    EXPECT_TRUE(layout.bounders.at(object.ObjectId - 10101).ToRect().Grown(-1.5f).Contains(object.Position))
        << id;
    for (const auto& [otherId, other] : layout.findObjects) {
      EXPECT_TRUE(id == otherId || !Rect::FromCenter(object.Position, Vec2(2.4f)).Contains(other.Position))
          << id;
    }
  }
  // Forces the placing to run again on the same input; any difference in the text would mean that
  // chance plays a part.
  ++tool;
  ASSERT_EQ(Faults(), "");
  EXPECT_EQ(Layout(0).ToText(), layout.ToText());
}

// The stage would ask for them again, although they were found in the stage before.
TEST_F(LevelTest, NoWeeklyTargetIsInViewFromTheAreaAbove) {
  ASSERT_EQ(FaultsOf(InAreas("weekly", {"a*40", "a*40", "b", "b"})), "");
  const ScriptableLevelData layout = Layout(5);
  for (const auto& [id, object] : layout.findObjects) {
    // The equality demands both directions: each b (10102) lies in the view from areas 2 and 3,
    // and each a from the areas before them lies outside it.
    EXPECT_EQ(InViewFrom(AreaRect(2).Union(AreaRect(3))).Contains(object.Position), object.ObjectId == 10102);
  }
}

TEST_F(LevelTest, ALevelOfOneAreaHasThatAsItsOnlyBounderAndMindsOnlyTheSceneryInView) {
  ASSERT_EQ(FaultsOf(Daily("cube", 3)), "");
  const ScriptableLevelData layout = Layout(4);
  ASSERT_EQ(layout.bounders.size(), 1);
  // The bounder's index is 0 although the level plays in area 3, so it is not the area's number.
  EXPECT_EQ(layout.bounders.at(0).ToRect(), AreaRect(3));
  EXPECT_EQ(FaultsOf(Daily("a@peeping")), "");
  // The key is the object's id followed by 000 for the first target. The spot marks the foot and
  // the layout the middle, half a unit higher for an object of size 1: 10.5 + 0.5 = 11.
  EXPECT_EQ(Layout(4).findObjects.at(10101000).Position, Vec2(13, 11));
}

TEST_F(LevelTest, EachBrokenRuleIsAFaultThatSaysWhatToChange) {
  const std::pair<std::string, const char*> cases[] = {
      {Daily("e"), "no table in objects/ has the kind \"e\""},
      {Daily("a@buried"), "1 too well covered"},
      {Daily("a@high"), "1 too near the area's border"},
      {Daily("a@tiny"), "1 too small"},
      {Daily("bird*2"), "no place left for bird. Of the area's spots tagged sky: 2 taken"},
      {Daily("cube", 2), "hides cube, but the scenery shows box at (10.00, 30.00) (worlds/1.xml:3)"},
      {"<level type='match' map='1'>a*2 b*3</level>", "b*3: a match level needs an even number"},
      {InAreas("story", {"a*19", "b*30", "c*50", "d*75"}), "area 0 of a story map hides 20 targets, not 19"},
      {InAreas("story", {"a*20", "a*30", "c*50", "d*75"}), "a is also in an earlier area"},
      {InAreas("story", {"a*20", "b*30", "c*30 d*20", "d*75"}), "c*30 must be more than b*30"},
  };
  // For bird*2, one bird takes a sky spot and the other spot, 0.5 away, is too near, so both count
  // as taken. In c*30 d*20 the area's total of 50 is right, but c must still outnumber b.
  for (const auto& [level, fault] : cases) {
    EXPECT_THAT(FaultsOf(level), testing::AllOf(testing::StartsWith("levels/1.xml:1: "), HasSubstr(fault)));
  }
}

// A helmet to be found among explorers who wear one would seem to sit on a head.
TEST_F(LevelTest, NoTargetIsWhatAFigureInViewFromItsAreaWearsOrCarries) {
  PutBlock("scenery/common/walker", 60, 200);
  // What several entries show for the same figure adds up: the walker shows both a and box. The
  // box rules out the cube, which is like it.
  PutWorld(R"(<figures names="walker" shows="a"/> <walker at="5 5"/>
      <figures names="walker" shows="box"/>)");
  const std::pair<std::string, const char*> refused[] = {
      {Daily("a"), "daily:1 hides a, but the figure walker at (5.00, 5.00) (worlds/1.xml:2) shows a"},
      {Daily("cube"), "hides cube, but the figure walker at (5.00, 5.00) (worlds/1.xml:2) shows box"},
      {InAreas("story", {"a*20", "b*30", "c*50", "d*75"}), "story:1 hides a, but the figure walker"},
  };
  for (const auto& [level, fault] : refused) {
    EXPECT_THAT(FaultsOf(level), testing::AllOf(testing::StartsWith("levels/1.xml:1: "), HasSubstr(fault)));
  }
  // Out of view from the target's own area, the figure does not matter.
  EXPECT_EQ(FaultsOf(Daily("a", 3)), "");
  EXPECT_EQ(FaultsOf(InAreas("story", {"b*20", "c*30", "d*50", "a*75"})), "");
}

// A spot written beside a figure may have come to lie just above its head; one written on it is meant to be
// there.
TEST_F(LevelTest, NoTargetStandsOnTheHeadOfAFigureItIsNotWrittenOn) {
  PutBlock("scenery/common/walker", 50, 180);
  // The walker is 1.8 tall and stands at y 5, so its head ends at 6.8 and both spots lie 0.1 above
  // that. The nested spot counts from its figure, 5 + 1.9 = 6.9, and is allowed because it belongs
  // to it.
  PutWorld(R"(<figures names="walker"/>
      <walker at="5 5"/> <spot name="above" at="5 6.9"/>
      <walker at="8 5"><spot name="carried" at="0 1.9" behind="1"/></walker>)");
  EXPECT_THAT(FaultsOf(Daily("a@above")), HasSubstr("no place left for a. Of the area's spots named above: 0 "
                                                    "taken by or too near other targets, 1 on a figure"));
  EXPECT_EQ(FaultsOf(Daily("a@carried")), "");
}

TEST_F(LevelTest, TheTableAndTheLayoutsMustAgree) {
  checksTable = true;
  // The only row is for level 1 of type 6, which the content lacks, while the group also lists
  // level 2. The daily level that is baked has no row, so each side misses something of the other.
  Put("tables/LevelData.csv", "type,levelId,abLevelId,mapId,abMapId,intervalTime\n6,1,0,1,0,60\n");
  Put("tables/LevelChallengeGroupData.csv", "groupId,levelIds\n1,1;2\n");
  EXPECT_THAT(
      FaultsOf(Daily("a")),
      testing::AllOf(HasSubstr("no row for level 2 of type 6"), HasSubstr("no row for level 25 of type 4"),
                     HasSubstr("no row plays the layout scriptable_level_4_1_0"),
                     HasSubstr("has the level balloon:1")));
}

}  // namespace
}  // namespace magpie::bake
