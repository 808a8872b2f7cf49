/*
 * Compares the rows of the level table with the ids that the game counts through and with the
 * layouts among the assets. The table is first flattened into one list, on which both checks work:
 * one looks for gaps in the ids, the other matches layout keys in both directions. Gaps are
 * reported to the job one by one, but an invalid level type throws before either check starts.
 */
#include "bake/levels/level_table.h"

#include "bake/levels/level_plan.h"
#include "bake/pipeline/files.h"
#include "bake/pipeline/job.h"
#include "bake/tables/table_file.h"
#include "foundation/constants/level_type.h"
#include "foundation/utils/level_extension.h"
#include "player_state/tables/level_challenge_group_data.h"

namespace magpie::bake {
namespace {

constexpr std::string_view LEVEL_TABLE = "tables/LevelData.csv";
constexpr int DAILY_LEVELS = 25;  // Five days of five stages.

using Rows = std::vector<LevelData::LevelEntry>;

// The game counts its way through the levels of a type, and every story level has its match and coin level.
void CheckRows(Job& job, const Rows& rows) {
  std::map<int, std::set<int>> wanted{{LevelType::EVENT_DAILY, {DAILY_LEVELS}}};
  // Relies on the valid types following CLASSIC without a gap. The 1 makes a type with no rows at
  // all still ask for its first level.
  for (int type = LevelType::CLASSIC; LevelType::IsValid(type); ++type) wanted[type].insert(1);
  for (const auto& row : rows) {
    wanted[row.levelType].insert(row.levelId);
    if (row.levelType != LevelType::CLASSIC) continue;
    // Story level 7 asks for match level 7 and coin level 7, and so for 1 to 6 of each as well.
    for (const int type : {LevelType::MATCH, LevelType::BONUS_COIN}) wanted[type].insert(row.levelId);
  }
  const auto groups = ReadTableFile<LevelChallengeGroupData>(job);
  for (const auto& [id, group] : groups.data) {
    wanted[LevelExtension::GetChallengeType(id)].insert(group.levelIds.begin(), group.levelIds.end());
  }

  for (const auto& [type, ids] : wanted) {
    // Only the highest id counts: from {1, 4} the rows 1, 2, 3 and 4 are looked for.
    for (int id = 1; id <= *ids.rbegin(); ++id) {
      const auto isIt = [&](const auto& row) {
        // A row with another abLevelId cannot stand in for the plain one.
        return row.levelType == type && row.levelId == id && row.abLevelId == 0;
      };
      if (std::ranges::none_of(rows, isIt))
        job.Report(BakeError(LEVEL_TABLE, "no row for level {} of type {}", id, type));
    }
  }
}

void CheckLayouts(Job& job, const Rows& rows) {
  std::map<std::string, std::string> wanted;  // The level's name by its layout's key.
  for (const auto& row : rows) {
    const LevelId level{row.levelType, row.mapId, row.abMapId};
    // When several rows share a layout, emplace keeps the first name, so a missing file is
    // reported once.
    wanted.emplace(level.LayoutKey(), level.Name());
  }
  for (const std::string& file : job.ListAssets(".layout")) {
    // Found keys are struck off, which leaves in the map just the rows without a file.
    if (wanted.erase(Stem(file)) == 0)
      job.Report(BakeError(LEVEL_TABLE, "no row plays the layout {}", Stem(file)));
  }
  for (const auto& [key, name] : wanted)
    job.Report(BakeError(LEVEL_TABLE, "no file in levels/ has the level {}", name));
}

}  // namespace

std::vector<LevelData::LevelEntry> ReadLevelRows(Job& job) {
  const auto table = ReadTableFile<LevelData>(job);
  Rows rows;
  for (const auto& [type, group] : table.data) {
    if (!LevelType::IsValid(type)) throw BakeError(LEVEL_TABLE, "there is no level type {}", type);
    // The group's key overwrites the type in the copied row, so the checks can go by levelType
    // alone.
    for (const auto& [id, row] : group.levels) rows.emplace_back(row).levelType = type;
  }
  return rows;
}

std::set<std::string> LevelCardNames(const LevelData::LevelEntry& row) {
  const auto name = [&](int id) { return fmt::format("level_avatar_{}_{}", row.levelType, id); };
  if (LevelType::IsEvent(row.levelType)) return {};
  // The home screen goes by a story level's map, and its dialog by the level.
  if (row.levelType == LevelType::CLASSIC && row.abLevelId != 0) return {name(row.mapId)};
  // The set folds the two names into one when the map and the level have the same id.
  if (row.levelType == LevelType::CLASSIC) return {name(row.mapId), name(row.levelId)};
  return {name(row.levelId)};
}

void CheckLevelTable(Job& job) {
  const Rows rows = ReadLevelRows(job);
  CheckRows(job, rows);
  CheckLayouts(job, rows);
}

}  // namespace magpie::bake
