/*
 * Turns imported rows into a lookup from group id to an ascending list of levels; GetLevelsInGroup
 * finds nothing until Convert has filled it.
 */
#include "player_state/tables/level_challenge_group_data.h"

#include <algorithm>
#include <utility>

#include "foundation/utils/collection_extension.h"
#include "player_state/tables/sheet.h"

namespace magpie {

std::vector<LevelChallengeGroupData::Entry> LevelChallengeGroupData::ReadRows(std::string_view text) {
  return Sheet(text).Read(Column{"groupId", &Entry::groupId}, Column{"levelIds", &Entry::_levelIds});
}

void LevelChallengeGroupData::Convert() {
  for (Entry& entry : _data) {
    // Taking the imported list leaves it empty, so the copy stored in data does not hold the ids
    // twice.
    entry.levelIds = std::exchange(entry._levelIds, {});
    std::ranges::sort(entry.levelIds);
    CollectionExtension::Replace(data, entry.groupId, entry);
  }
}

const std::vector<int>* LevelChallengeGroupData::GetLevelsInGroup(int groupId) const {
  const Entry* group = data.TryGet(groupId);
  return group ? &group->levelIds : nullptr;
}

}  // namespace magpie
