/*
 * Checks how tables and templates are loaded, shared, dropped and retried. A load is a task that
 * can still be under way when the call returns, so a test can act in the meantime and then Await
 * its end. Until a table is there, GetCsv gives null.
 */
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "foundation/loading/game_loader.h"
#include "foundation/utils/level_extension.h"
#include "player_state/tables/exchange_data.h"
#include "player_state/tables/level_data.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

using GameLoaderTest = GameFixture;

TEST_F(GameLoaderTest, SharesALoadInFlightAndAnswersAtOnceAfterwards) {
  const auto first = GameLoader::Load<LevelData>();
  const auto second = GameLoader::Load<LevelData>();
  EXPECT_FALSE(first.IsDone());
  EXPECT_EQ(GameLoader::GetCsv<LevelData>(), nullptr);

  const auto table = Await(first);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Await(second), table);
  EXPECT_EQ(GameLoader::GetCsv<LevelData>(), table);
  EXPECT_TRUE(GameLoader::Load<LevelData>().IsDone());

  // This load bypasses the shared table and makes a separate object with as many rows.
  const auto copy = Await(Singleton::Of<AssetLoader>().Load<LevelData>(true));
  EXPECT_NE(copy, table);
  EXPECT_EQ(copy->data.size(), table->data.size());

  // With 77 the answer is still the entry the table gives for 0, and the unknown 9999 yields 0.
  EXPECT_EQ(Await(LevelExtension::GetClassicMapId(1, 77)), table->GetLevel(0, 1, 0)->mapId);
  EXPECT_EQ(Await(LevelExtension::GetClassicMapId(9999, 0)), 0);
}

TEST_F(GameLoaderTest, DisposingFreesWhatIsLoadedAndLetsALoadInFlightEnd) {
  // The test keeps just a weak pointer, so expiry shows that Dispose let go of the last reference.
  const std::weak_ptr<LevelData> table = Await(GameLoader::Load<LevelData>());
  const auto inFlight = GameLoader::Load<ExchangeData>();
  GameLoader::Dispose();
  EXPECT_TRUE(table.expired());
  EXPECT_NE(Await(inFlight), nullptr);
  EXPECT_NE(Await(GameLoader::Load<LevelData>()), nullptr);
}

TEST_F(GameLoaderTest, AFailedLoadGivesNothingAndIsTriedAgain) {
  EXPECT_FALSE(Await(GameLoader::Instantiate("late", nullptr)));

  // The failure was not remembered, so the same key works once the asset exists.
  AssetStore::Current().Add("late",
                            std::make_shared<Template>(R"(<template><node name="late"/></template>)"));
  Node& parent = Node::Create("parent");
  EXPECT_EQ(Await(GameLoader::Instantiate("late", &parent))->Parent(), &parent);
}

TEST_F(GameLoaderTest, InstantiatingEndsQuietlyWhenTheParentGoesMeanwhile) {
  Node& parent = Node::Create("parent");
  const auto task = GameLoader::Instantiate("advert_banner", &parent);
  // The parent goes while the load is under way; the empty scene shows that no banner was left
  // behind.
  parent.Destroy();
  EXPECT_THROW(Await(task), TaskCancelled);
  EXPECT_TRUE(Scene::Current().Roots().empty());
}

TEST_F(GameLoaderTest, ThePreloadEndsEvenWithoutItsTables) {
  // A plain Asset cannot serve as this table. IsInitialize therefore means that the preload has
  // ended, not that each table is there, and GetCsv can still give null.
  AssetStore::Current().Add(std::string(ExchangeData::ASSET_KEY), std::make_shared<Asset>());
  EXPECT_FALSE(GameLoader::IsInitialize());
  Await(GameLoader::PreLoadCsv());
  EXPECT_TRUE(GameLoader::IsInitialize());
  EXPECT_EQ(GameLoader::GetCsv<ExchangeData>(), nullptr);
}

}  // namespace
}  // namespace magpie
