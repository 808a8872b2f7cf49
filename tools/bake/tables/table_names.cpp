/*
 * Checks that the sprites and strings whose names follow from rows of the designer tables exist in
 * the asset index. NamesOf and NamesOfRows build the names, and CheckTableNames looks them up and
 * reports each missing one against the file of its table. As the names are collected in sets, one
 * that many rows of a table share is reported once.
 */
#include "bake/tables/table_names.h"

#include <set>

#include "bake/levels/level_table.h"
#include "bake/tables/table_file.h"
#include "bake/templates/asset_index.h"
#include "foundation/constants/level_type.h"
#include "foundation/utils/level_extension.h"
#include "player_state/tables/collection_data.h"
#include "player_state/tables/iap_raw_pack.h"
#include "player_state/tables/iap_remove_ads_pack.h"

namespace magpie::bake {
namespace {

// Sprites as "atlas_pack/id_10001" and strings as "Gameplay/Level_1".
using Names = std::set<std::string>;

Names NamesOf(const LevelData::LevelEntry& row) {
  const int type = row.levelType;
  Names names{fmt::format("Gameplay/Level_type_{}_des", type)};
  for (const std::string& card : LevelCardNames(row)) names.insert("atlas_home_level/" + card);
  // Challenge levels are called after their group and type, so they return before the names by map
  // and id.
  if (LevelType::IsChallenge(type)) {
    const int group = LevelExtension::GetChallengeGroupId(type);
    names.insert({fmt::format("Gameplay/GroupChallenge_{}", group),
                  fmt::format("Gameplay/Level_begin_{}_des", type),
                  fmt::format("atlas_home_level/level_challenge_group_{}", group),
                  fmt::format("atlas_home_level/level_begin_type_{}", type)});
    return names;
  }
  // A story level is called after its map or its id, a weekly one after its map, a daily one after neither.
  if (type == LevelType::CLASSIC || type == LevelType::EVENT_ZEREVE)
    names.insert(fmt::format("Gameplay/Level_{}", row.mapId));
  if (type != LevelType::EVENT_DAILY && type != LevelType::EVENT_ZEREVE)
    names.insert(fmt::format("Gameplay/Level_{}", row.levelId));
  return names;
}

// The pattern filled with each of the table's keys.
template <class Table>
Names NamesOfRows(Job& job, std::string_view pattern) {
  const auto table = ReadTableFile<Table>(job);
  Names names;
  // The pattern is a parameter, which fmt cannot check while compiling, hence fmt::runtime. Key 3
  // in "atlas_agent/agent_{}" gives "atlas_agent/agent_3".
  for (const auto& [key, row] : table.data) names.insert(fmt::format(fmt::runtime(pattern), key));
  return names;
}

}  // namespace

void CheckTableNames(Job& job) {
  const AssetIndex index(job);
  const auto require = [&](std::string_view tableKey, const Names& names) {
    for (const std::string& name : names) {
      // Found as either kind is enough; the atlas_ prefix only picks the word for the report.
      if (index.HasSprite(name) || index.HasString(name)) continue;
      job.Report(BakeError(TablePath(tableKey), "there is no {} {}",
                           name.starts_with("atlas_") ? "picture" : "string", name));
    }
  };

  Names levelNames;
  for (const LevelData::LevelEntry& row : ReadLevelRows(job)) levelNames.merge(NamesOf(row));
  require(LevelData::ASSET_KEY, levelNames);
  require(CollectionData::ASSET_KEY, NamesOfRows<CollectionData>(job, "atlas_agent/agent_{}"));
  require(IAPRawPack::ASSET_KEY, NamesOfRows<IAPRawPack>(job, "atlas_pack/{}"));
  require(IAPRemoveAdsPack::ASSET_KEY, NamesOfRows<IAPRemoveAdsPack>(job, "Common/Remove_ad_{}"));
}

}  // namespace magpie::bake
