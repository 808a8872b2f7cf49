/*
 * Decides from the player's record alone whether a mode of a map may be started, without changing
 * that record.
 */
#include "ui/dialogs/story/story_mode_lock.h"

#include <algorithm>

#include "foundation/constants/level_type.h"
#include "foundation/instances/singleton.h"
#include "player_state/data_manager.h"

namespace magpie {

bool StoryModeLock::IsUnlocked(int levelType, int levelId, int requiredLevel) {
  const PlayerLevelData& record = Singleton::Of<DataManager>().Level;
  switch (levelType) {
    case LevelType::CLASSIC:
      return record.Level >= requiredLevel;
    case LevelType::MATCH:
      return record.Level >= requiredLevel && std::ranges::count(record.CompletedLevel, levelId) > 0;
    case LevelType::BONUS_COIN: {
      // TryGet leaves the record as it is; a map with no story data yet counts as locked.
      const PlayerStoryData* story = record.StoryPointData.TryGet(levelId);
      return story && story->IsPlayableBonusCoin();
    }
    default:
      return false;
  }
}

}  // namespace magpie
