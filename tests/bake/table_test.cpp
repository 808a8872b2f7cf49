/*
 * Bakes the shipped CSV tables with one or two of them replaced by small ones, then checks the
 * stored text or the faults. The fixture fills its content folder before a test body runs, so a
 * test puts only what it wants to differ. The derived fixture swaps the table step for the check
 * of names alone.
 */
#include "bake/bake_fixture.h"
#include "bake/tables/table_names.h"
#include "bake/tables/table_steps.h"

namespace magpie::bake {
namespace {

using testing::HasSubstr;

class TableBake : public BakeFixture {
protected:
  TableBake() {
    const std::filesystem::path shipped = ProjectFolders().content / "tables";
    for (const std::string& file : ListFiles(shipped, ".csv"))
      Put("tables/" + file, *ReadFile(shipped / file));
  }

  void AddSteps(Pipeline& pipeline) override { AddTableStep(pipeline); }
};

TEST_F(TableBake, StoresATableUnderItsKey) {
  Put("tables/BoosterData.csv", "boosterType,cost\n1,coin:5\n");
  EXPECT_EQ(Faults(), "");
  EXPECT_EQ(Baked("Game.Scripts.Csv.BoosterData.table"), "boosterType,cost\n1,coin:5\n");
}

TEST_F(TableBake, NamesTheFileRowAndColumnOfABadCellAndATableThatNothingReads) {
  // The header counts as row 1, so "2,coin:five" is row 3. Both faults come from one bake: a bad
  // cell must not end the search for tables that nothing reads.
  Put("tables/BoosterData.csv", "boosterType,cost\n1,coin:5\n2,coin:five\n");
  Put("tables/Boosters.csv", "");
  const std::string faults = Faults();
  EXPECT_THAT(faults, HasSubstr("tables/BoosterData.csv: row 3, column cost"));
  EXPECT_THAT(faults, HasSubstr("tables/Boosters.csv: the game has no such table"));
}

TEST_F(TableBake, RefusesAPackThatCouldNotBeGranted) {
  // The single row is wrong in both directions: a product of the catalogue has no row, and the
  // row's product is not in the catalogue.
  Put("tables/IAPEventPack.csv", "productId,rewards\nid_39999,coin:1\n");
  const std::string faults = Faults();
  EXPECT_THAT(faults, HasSubstr("no row for the catalogue's product id_30001"));
  EXPECT_THAT(faults, HasSubstr("id_39999 is not in the catalogue"));
}

class TableNameBake : public TableBake {
  void AddSteps(Pipeline& pipeline) override { pipeline.Add("names", Stage::References, CheckTableNames); }
};

TEST_F(TableNameBake, AsksForTheNameAndThePictureOfEachRow) {
  // The first row asks for Level_6 by its levelId. The second has type 5, levelId 40 and mapId 2,
  // so it must ask for Level_2.
  Put("tables/LevelData.csv",
      "type,levelId,abLevelId,mapId,abMapId,intervalTime\n0,6,0,6,0,0\n5,40,0,2,0,0\n");
  const std::string faults = Faults();
  EXPECT_THAT(faults, HasSubstr("tables/LevelData.csv: there is no string Gameplay/Level_6"));
  EXPECT_THAT(faults, HasSubstr("there is no picture atlas_home_level/level_avatar_0_6"));
  EXPECT_THAT(faults, HasSubstr("tables/CollectionData.csv: there is no picture atlas_agent/agent_1"));
  // A weekly level goes by its map.
  EXPECT_THAT(faults, HasSubstr("Gameplay/Level_2"));
  EXPECT_THAT(faults, testing::Not(HasSubstr("Level_40")));
}

}  // namespace
}  // namespace magpie::bake
