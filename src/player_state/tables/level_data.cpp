/*
 * Groups the rows of one flat sheet by level type, then builds a lookup by type and, inside it, by
 * a key made of level id and variant. ReadRows does the grouping, and Convert fills the lookups
 * that GetLevel and GetClassicLevels search, so it has to run before them.
 */
#include "player_state/tables/level_data.h"

#include <algorithm>
#include <utility>

#include "foundation/constants/level_type.h"
#include "foundation/utils/collection_extension.h"
#include "player_state/saturating.h"
#include "player_state/tables/sheet.h"

namespace magpie {

std::vector<LevelData::Entry> LevelData::ReadRows(std::string_view text) {
  const std::vector<LevelEntry> rows = Sheet(text).Read(
      Column{"type", &LevelEntry::levelType}, Column{"levelId", &LevelEntry::levelId},
      Column{"abLevelId", &LevelEntry::abLevelId}, Column{"mapId", &LevelEntry::mapId},
      Column{"abMapId", &LevelEntry::abMapId}, Column{"intervalTime", &LevelEntry::intervalTime});
  std::vector<Entry> groups;
  for (const LevelEntry& row : rows) {
    // Rows of one type need not be adjacent: a known type is found again, and a new one goes to
    // the end.
    auto group = std::ranges::find(groups, row.levelType, &Entry::type);
    if (group == groups.end()) {
      group = groups.insert(group, {row.levelType, {}, {}});
    }
    group->_levels.push_back(row);
  }
  return groups;
}

void LevelData::Convert() {
  for (Entry& entry : _data) {
    for (LevelEntry& level : std::exchange(entry._levels, {})) {
      level.Convert(entry.type);
      CollectionExtension::AddWithLog(entry.levels, level.GetId(), level);
    }
    CollectionExtension::Replace(data, entry.type, entry);
  }
}

int LevelData::LevelEntry::GetId() const {
  return RowKey(levelId, abLevelId);
}

int LevelData::RowKey(int levelId, int abLevelId) {
  // Level 12 in variant 3 gets the key 1203. The 64-bit constant widens the product, so a large
  // level id cannot overflow before Saturated narrows it.
  constexpr std::int64_t VARIANTS_PER_LEVEL = 100;
  return Saturated(levelId * VARIANTS_PER_LEVEL + abLevelId);
}

const LevelData::LevelEntry* LevelData::GetLevel(int levelType, int levelId, int abLevelId) const {
  const Entry* group = data.TryGet(levelType);
  if (!group) {
    return nullptr;
  }
  // A remote variant of 100 or more, or below 0, makes the key of another level's row.
  const LevelEntry* variant = group->levels.TryGet(RowKey(levelId, abLevelId));
  // Variant 100 of level 5 makes the key 600, the row of level 6 in variant 0. Comparing the level
  // id rejects that row, and key 500 is tried instead.
  return variant && variant->levelId == levelId ? variant : group->levels.TryGet(RowKey(levelId, 0));
}

std::optional<OrderedMap<int, LevelData::LevelEntry>> LevelData::GetClassicLevels(int abLevelId) const {
  const Entry* group = data.TryGet(LevelType::CLASSIC);
  if (!group) {
    return std::nullopt;
  }
  OrderedMap<int, LevelEntry> levels;
  for (const auto& [id, level] : group->levels) {
    // A variant 0 row fills a gap but does not displace a row already taken, while an exact match
    // replaces what is there, so either may come first in the sheet.
    if (level.abLevelId == abLevelId || (level.abLevelId == 0 && !levels.TryGet(level.levelId))) {
      CollectionExtension::Replace(levels, level.levelId, level);
    }
  }
  return levels;
}

}  // namespace magpie
