// The game's numbering rules: object ids and their placements on a map, daily level ids, challenge groups,
// modes, and the asset keys of layouts and backgrounds. A conversion that is given a number outside its range
// logs an error and answers INVALID.
#pragma once

#include <string>

#include "foundation/constants/booster_type.h"

namespace magpie {

template <class T>
class Task;

class LevelExtension {
public:
  static constexpr int FIRST_STORY_LEVEL = 1;
  static constexpr int CHALLENGE_LEVEL_INTERVAL = 10000;
  static constexpr int OBJECT_ID_ON_MAP_INTERVAL = 1000;
  static constexpr int MIN_EVENT_DAILY_STAGE = 1;
  static constexpr int MAX_EVENT_DAILY_STAGE = 5;
  static constexpr int INVALID = -1;

  // The id of an object's placement; index counts that object's placements from 0, in design order.
  static constexpr int ConvertObjectIdToIdOnMap(int objectId, int index) {
    return objectId * OBJECT_ID_ON_MAP_INTERVAL + index;
  }
  // An id on the map has eight digits. Any other is logged as an error and cut to its first five.
  static int ConvertIdOnMapToObjectId(int idOnMap);

  static std::string GetBackgroundKey(int backgroundId);
  static std::string GetLevelScriptableKey(int levelType, int mapId, int abMapId);

  // Stages count from 0, days and level ids from 1.
  static constexpr int GetDailyLevelId(int stageId, int dayId) {
    return stageId + (dayId - 1) * MAX_EVENT_DAILY_STAGE + MIN_EVENT_DAILY_STAGE;
  }
  // The level's stage on the day that the player's daily event has reached.
  static int GetDailyStage(int levelId);

  // The map of a story level, or 0 when the level table has no such row.
  static Task<int> GetClassicMapId(int levelId, int abLevelId);

  static int GetLevelType(int mode);
  static int GetGameMode(int levelType);
  // Challenge groups count from 1.
  static int GetChallengeGroupId(int levelType);
  static int GetChallengeType(int groupId);

  // True for the levels whose targets are not listed kind by kind.
  static bool IsIgnoreRequirementItemType(int levelType);
  // The item that a booster uses up.
  static int ParseToItemType(BoosterType boosterType);
};

}  // namespace magpie
