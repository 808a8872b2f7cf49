/*
 * Builds tables from short CSV texts and checks lookups, the order of results, repeated keys and
 * the wording of errors. TableFromCsv returns a table that is queried directly, so no application
 * has to run. The last test stands apart and compares resources with one another.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "foundation/constants/level_type.h"
#include "player_state/tables/booster_data.h"
#include "player_state/tables/collection_data.h"
#include "player_state/tables/exchange_data.h"
#include "player_state/tables/iap_product.h"
#include "player_state/tables/iap_raw_pack.h"
#include "player_state/tables/level_data.h"
#include "support/log_capture.h"

namespace magpie {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Tables, AVariantFallsBackToTheBaseLevel) {
  // Level 1 has its variant 2 listed before the base row 0, so a lookup cannot simply take the
  // first match. Level 3 has only a variant, and a request for the base does not fall back to it.
  const auto table = TableFromCsv<LevelData>(
      "type,levelId,abLevelId,mapId,abMapId,intervalTime\n"
      "0,1,2,12,0,0\n0,1,0,10,0,0\n6,1,0,1,0,90\n0,2,0,20,0,0\n0,3,1,31,0,0");
  EXPECT_EQ(table.GetLevel(LevelType::CLASSIC, 1, 2)->mapId, 12);
  EXPECT_EQ(table.GetLevel(LevelType::CLASSIC, 1, 3)->mapId, 10);
  EXPECT_EQ(table.GetLevel(LevelType::CLASSIC, 1, 100)->mapId, 10);
  EXPECT_EQ(table.GetLevel(LevelType::CLASSIC, 3, 0), nullptr);
  EXPECT_EQ(table.GetLevel(LevelType::MATCH, 1, 0), nullptr);
  EXPECT_EQ(table.GetLevel(LevelType::CHALLENGE_BALLOON, 1, 0)->levelType, LevelType::CHALLENGE_BALLOON);
  const auto mapId = &LevelData::LevelEntry::mapId;
  // Each level gives one row: level 1 its variant on map 12, level 2 its base on map 20. Level 3
  // has neither variant 2 nor a base and is left out.
  EXPECT_THAT(table.GetClassicLevels(2)->Values(), ElementsAre(Field(mapId, 12), Field(mapId, 20)));
}

TEST(Tables, OfTwoRowsWithOneKeyTheLaterWins) {
  const LogCapture log;
  const auto exchanges = TableFromCsv<ExchangeData>(
      "toItemType,toItemNumber,fromMoneyType,fromMoneyNumber,maxExchangePerDay\n3,1,1,10,1\n3,1,1,20,1");
  EXPECT_EQ(exchanges.GetExchange(MoneyType::COIN, ItemType::MAGNET)->fromMoneyNumber, 20);

  const auto agents =
      TableFromCsv<CollectionData>("agentId,seasonId,pointNumber\n1,3,1\n2,3,5\n1,3,9\n4,0,1");
  const auto agentId = &CollectionData::Entry::agentId;
  // Agent 1 is listed once, after agent 2, and agent 4 belongs to another season.
  EXPECT_THAT(agents.GetAgents(3), ElementsAre(Field(agentId, 2), Field(agentId, 1)));
  EXPECT_EQ(agents.MaxSeason(), 3);
  // Only the repeated agent is logged as an error; the repeated exchange above replaces its row
  // silently.
  EXPECT_THAT(log.Errors(), ElementsAre("[DUPLICATED] key=1"));
}

TEST(Tables, TheMiniShopGetsTheFirstPacksOfItsBooster) {
  const auto packs =
      TableFromCsv<IAPRawPack>("productId,reward\nc,compass:9\nf,find:1\nb,compass:1\na,compass:5");
  const auto id = &IAPRawPack::Entry::productId;
  // Packs come in the order of their rows, c, b, a, and the limit of 2 cuts off the last. Fewer
  // packs than the limit are fine, but a booster with none gives no list at all.
  EXPECT_THAT(*packs.GetRawPacksForMiniShop(BoosterType::COMPASS, 2),
              ElementsAre(Field(id, "c"), Field(id, "b")));
  EXPECT_EQ(packs.GetRawPacksForMiniShop(BoosterType::FIND, 3)->size(), 1u);
  EXPECT_FALSE(packs.GetRawPacksForMiniShop(BoosterType::MAGNET, 3));
}

TEST(Tables, AFaultIsNamedByRowAndColumn) {
  // Rows are counted from 1 and include comments and the header, so in the first text the bad
  // value 2x is in row 4.
  const std::pair<const char*, const char*> cases[] = {
      {"# note\nboosterType,cost\n1,coin:1\n2x,coin:1", "row 4, column boosterType"},
      {"boosterType,cost\n99999999999,coin:1", "row 2, column boosterType"},
      {"boosterType,cost\n1,gold:1", "row 2, column cost"},
      {"boosterType,cost\n1,coin", "row 2, column cost"},
      {"boosterType,cost\n1,coin:-1", "row 2, column cost"},
      {"cost,boosterType\ncoin:1,1", "the header must be boosterType,cost"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT([&] { TableFromCsv<BoosterData>(text); },
                ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
  }
  EXPECT_THAT(
      [] { TableFromCsv<IAPProduct>("productId,storeId,price,productType,buttonGroupId\nplain,,1,1,0"); },
      ThrowsMessage<std::runtime_error>(HasSubstr("underscore (_), type = plain")));
}

TEST(Resources, AreEqualAndOrderedByWhatTheyAre) {
  // Equality ignores the amount, which is why the expected values below can carry 0.
  EXPECT_EQ(Resource::Coins(1), Resource::Coins(2));
  std::vector resources{Resource::Coins(1), Resource::Item(1, 1), Resource::Item(3, 1)};
  // Items come before coins, the higher item type first. Passing std::less asks only for
  // operator<, where the default of ranges::sort demands all the comparisons.
  std::ranges::sort(resources, std::less<>());
  EXPECT_THAT(resources, ElementsAre(Resource::Item(3, 0), Resource::Item(1, 0), Resource::Coins(0)));
}

}  // namespace
}  // namespace magpie
