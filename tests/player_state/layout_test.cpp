/*
 * Exports a small level layout and checks what comes out of it: the numbering and order of its
 * objects, its text form, counts by object id and the progress built for one area. Most tests
 * start from the fixture's Layout, which holds two apples, a boot and a piece of scenery. The last
 * one works on a design component and checks where its id comes from.
 */
#include "gameplay/authoring/level_object_design.h"
#include "player_state/state_fixture.h"

namespace magpie {
namespace {

using Layouts = StateFixture;

TEST_F(Layouts, ExportNumbersAndSortsTheObjectsAndTheTextKeepsEverything) {
  const ScriptableLevelData exported = Layout(4);
  const auto layout = ScriptableLevelData::FromText(exported.ToText());
  // The id on the map is the object id times 1000 plus a count for that object id, so the second
  // apple gets 10234001 although it is placed third. The custom boot keeps its order of 250, while
  // the scenery's 7 becomes 0.
  EXPECT_THAT(layout.findObjects.Values(),
              testing::ElementsAre(LevelObjectData(APPLE, 10234000, 1, {0.1f, -2}, 1),
                                   LevelObjectData(BOOT, 99999000, 4, {12.5f, 40}, 250),
                                   LevelObjectData(APPLE, 10234001, 3, {3, 4}, 1000),
                                   LevelObjectData(20000, 20000000, 2, {5, 6}, 0)));
  EXPECT_EQ(layout.bounders, exported.bounders);
  EXPECT_EQ(layout.bounders.at(1).center.y, 50.5f);
  EXPECT_EQ(std::pair(layout.mapId, layout.backgroundId), std::pair(4, 1));

  for (const char* damaged : {"", "map 1 0", "map 1 0 1\nobject 1 1 0", "map 1 0 1\ntree 1 1 0 0 1 1"}) {
    EXPECT_THROW(ScriptableLevelData::FromText(damaged), std::runtime_error) << damaged;
  }
}

TEST_F(Layouts, CountsPlacementsByObjectIdAndSortsThemAgainByType) {
  ScriptableLevelData layout = Layout(4);
  EXPECT_EQ(layout.GetTargetObjectNumber(APPLE), 2);
  EXPECT_EQ(layout.GetTargetObjectNumber(20000), 1) << "scenery counts too";
  EXPECT_EQ(layout.GetTargetObjectNumber(10234000), 0) << "by object id, not by id on the map";
  EXPECT_EQ(ScriptableLevelData().GetTargetObjectNumber(APPLE), 0);

  // The same 42 everywhere shows which orders the reset derives from the type and which it leaves
  // alone.
  for (auto& [idOnMap, object] : layout.findObjects) object.SortingOrder = 42;
  layout.ResetSortingOrder();
  EXPECT_EQ(layout.findObjects.at(10234000).SortingOrder, 1);
  EXPECT_EQ(layout.findObjects.at(10234001).SortingOrder, 1000);
  EXPECT_EQ(layout.findObjects.at(99999000).SortingOrder, 42) << "a custom one keeps its own";
  EXPECT_EQ(layout.findObjects.at(20000000).SortingOrder, 0);
}

TEST_F(Layouts, AWeeklyStageAsksOnlyForTheTargetsOfItsArea) {
  const auto layout = std::make_shared<ScriptableLevelData>(Layout(77));
  AssetStore::Current().Add("scriptable_level_5_77_0", layout);
  // The area reaches from y -2 to 33. Both apples count, the one on the edge at -2 included, the
  // boot at y 40 is outside, and the scenery at (5, 6) is inside but no target.
  const auto progress =
      Await(PlayerLevelData::GetZereveLevelProrgess(5, 77, layout->bounders.at(0).ToRect()));
  EXPECT_EQ(progress->GetTotalTargetNumber(), 2);
  EXPECT_EQ(progress->GetObjectNumber(APPLE), 2);
  EXPECT_EQ(Await(PlayerLevelData::GetZereveLevelProrgess(5, 78, {})), nullptr);
}

TEST_F(Layouts, ADesignTakesItsIdOnlyFromItsName) {
  auto& design = Node::Create("10234").AddComponent<LevelObjectDesign>();
  design.Reset();
  // The id passed here differs from the node's name, which is logged as an error and changes
  // nothing but the type.
  design.Set(BOOT, LevelObjectType::HIDDEN_TARGET_OBJECT);
  EXPECT_EQ(design.ObjectId(), APPLE);
  EXPECT_EQ(design.SortingOrder(), 1);
  EXPECT_THAT(log.Errors(), testing::ElementsAre("Invalid Object Id 10234 with 99999"));

  EXPECT_THROW(Node::Create("10234 copy").AddComponent<LevelObjectDesign>().Reset(), std::invalid_argument);
}

}  // namespace
}  // namespace magpie
