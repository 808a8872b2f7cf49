/*
 * Pairs the asset key of each listed table with a function that builds the table from its text,
 * and lets ReadTable pick one by key. A table left out of the list in TableTypes cannot be read
 * this way.
 */
#include "player_state/tables/table_types.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "player_state/tables/booster_data.h"
#include "player_state/tables/collection_data.h"
#include "player_state/tables/exchange_data.h"
#include "player_state/tables/iap_event_pack.h"
#include "player_state/tables/iap_product.h"
#include "player_state/tables/iap_raw_pack.h"
#include "player_state/tables/iap_remove_ads_pack.h"
#include "player_state/tables/level_challenge_group_data.h"
#include "player_state/tables/level_data.h"
#include "player_state/tables/level_event_daily_reward.h"

namespace magpie {
namespace {

// Gives the tables one common signature, so that a plain function pointer can stand for any of
// them.
template <class Table>
std::shared_ptr<Asset> Read(std::string_view csv) {
  return std::make_shared<Table>(Table::ReadRows(csv));
}

template <class... Table>
constexpr std::array<TableType, sizeof...(Table)> TYPES_OF{TableType{Table::ASSET_KEY, &Read<Table>}...};

}  // namespace

std::span<const TableType> TableTypes() {
  return TYPES_OF<LevelData, BoosterData, CollectionData, ExchangeData, LevelChallengeGroupData,
                  LevelEventDailyReward, IAPProduct, IAPRawPack, IAPEventPack, IAPRemoveAdsPack>;
}

std::shared_ptr<Asset> ReadTable(std::string_view key, std::string_view csv) {
  // The iterator points into the constant array, not into the temporary span, so it stays valid
  // and can be compared with the end of a second span.
  const auto type = std::ranges::find(TableTypes(), key, &TableType::key);
  if (type == TableTypes().end()) {
    throw std::runtime_error("There is no table " + std::string(key));
  }
  return type->read(csv);
}

}  // namespace magpie
