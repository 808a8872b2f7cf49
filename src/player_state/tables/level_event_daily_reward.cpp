/*
 * Builds the lookup from star to reward out of the imported rows, which GetRewards needs in place
 * before it is asked.
 */
#include "player_state/tables/level_event_daily_reward.h"

#include "foundation/utils/collection_extension.h"
#include "player_state/tables/sheet.h"

namespace magpie {

std::vector<LevelEventDailyReward::Entry> LevelEventDailyReward::ReadRows(std::string_view text) {
  return Sheet(text).Read(Column{"star", &Entry::star}, Column{"reward", &Entry::reward});
}

void LevelEventDailyReward::Convert() {
  for (const Entry& entry : _data) {
    CollectionExtension::AddWithLog(data, entry.star, entry);
  }
}

const Resource* LevelEventDailyReward::GetRewards(int star) const {
  const Entry* entry = data.TryGet(star);
  // The pointer leads into data, so it must not be kept beyond the entry it belongs to.
  return entry ? &entry->reward : nullptr;
}

}  // namespace magpie
