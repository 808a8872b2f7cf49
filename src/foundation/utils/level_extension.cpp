/*
 * Converts between the numbers of levels, modes, challenge groups and map objects, and formats
 * asset keys. Type, group and booster checks end in Refuse, so a caller recognises failure by
 * INVALID and not by an exception. The conversion of an id on the map logs as well, but still
 * answers with a number cut from its input.
 */
#include "foundation/utils/level_extension.h"

#include "foundation/constants/level_type.h"
#include "foundation/utils/k_log.h"

namespace magpie {
namespace {

constexpr int SMALLEST_OBJECT_ID = 10'000;
constexpr int LARGEST_OBJECT_ID = 99'999;
// Group ids are plain offsets, so the challenge types must stay consecutive from CHALLENGE_BALLOON
// to CHALLENGE_GEMSTONE.
constexpr int CHALLENGE_GROUP_COUNT = LevelType::CHALLENGE_GEMSTONE - LevelType::CHALLENGE_BALLOON + 1;
constexpr int CHALLENGE_TYPE_OFFSET = LevelType::CHALLENGE_BALLOON - 1;

int Refuse(std::string_view error) {
  KLog::LogError(error);
  return LevelExtension::INVALID;
}

}  // namespace

int LevelExtension::ConvertIdOnMapToObjectId(int idOnMap) {
  // Integer division drops the placement index: 10234007 gives 10234. An index of 1000 or more
  // would spill into the next object's id.
  const int objectId = idOnMap / OBJECT_ID_ON_MAP_INTERVAL;
  if (objectId >= SMALLEST_OBJECT_ID && objectId <= LARGEST_OBJECT_ID) return objectId;

  KLog::LogError("Invalid id on map of object {0}", idOnMap);
  // Digits are dropped until five remain: 1023400 becomes 102340, then 10234. A number that is
  // already shorter, zero or negative comes back unchanged.
  int firstDigits = idOnMap;
  while (firstDigits > LARGEST_OBJECT_ID) firstDigits /= 10;
  return firstDigits;
}

std::string LevelExtension::GetBackgroundKey(int backgroundId) {
  return fmt::format("background_{0}", backgroundId);
}

std::string LevelExtension::GetLevelScriptableKey(int levelType, int mapId, int abMapId) {
  return fmt::format("scriptable_level_{0}_{1}_{2}", levelType, mapId, abMapId);
}

int LevelExtension::GetLevelType(int mode) {
  return LevelType::IsValid(mode) ? mode : Refuse("Invalid game mode");
}

int LevelExtension::GetGameMode(int levelType) {
  return LevelType::IsValid(levelType) ? levelType : Refuse("Invalid level type");
}

int LevelExtension::GetChallengeGroupId(int levelType) {
  return LevelType::IsChallenge(levelType) ? levelType - CHALLENGE_TYPE_OFFSET
                                           : Refuse("Invalid level challenge type");
}

int LevelExtension::GetChallengeType(int groupId) {
  const bool isGroup = groupId >= 1 && groupId <= CHALLENGE_GROUP_COUNT;
  return isGroup ? groupId + CHALLENGE_TYPE_OFFSET : Refuse("Invalid level challenge type");
}

bool LevelExtension::IsIgnoreRequirementItemType(int levelType) {
  return levelType == LevelType::BONUS_COIN || LevelType::IsChallenge(levelType);
}

int LevelExtension::ParseToItemType(BoosterType boosterType) {
  const bool hasItem = boosterType >= BoosterType::FIND && boosterType <= BoosterType::MAGNET;
  return hasItem ? static_cast<int>(boosterType) : Refuse("Invalid booster type to parse to item type");
}

}  // namespace magpie
