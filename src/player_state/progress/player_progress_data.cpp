/*
 * Keeps the placements still to be found, the count left of each object and the numbers asked for.
 * The constructor that takes placements fills all three, while AddObject and OnCollectObject
 * change the first two together. RemoveObject and RemoveObjectNumber each change only one of them,
 * so a caller using them directly must keep the two in step.
 */
#include "player_state/progress/player_progress_data.h"

#include <algorithm>
#include <vector>

#include "foundation/utils/collection_extension.h"
#include "foundation/utils/k_log.h"
#include "foundation/utils/level_extension.h"
#include "player_state/saturating.h"
#include "player_state/save/player_progress_json.h"

namespace magpie {

PlayerProgressData::PlayerProgressData(int mapId, int abMapId,
                                       const OrderedMap<int, LevelObjectData>& objects)
    : MapId(mapId), ABMapId(abMapId) {
  for (const auto& [idOnMap, object] : objects) {
    if (object.IsEnvironment()) {
      continue;
    }
    CollectionExtension::AddWithLog(TargetObjects, idOnMap, object);
    AddObjectNumber(object);
    // Each placement raises its object's requirement by one: two placements of object 5 end as {5,
    // 2}, with a count of 2 as well.
    LevelObjectRequirementData& requirement = ObjectRequirements[object.ObjectId];
    requirement = {object.ObjectId, requirement.Number + 1};
  }
}

PlayerProgressData::PlayerProgressData(const PlayerProgressJson& shape)
    : MapId(shape.MapId), ABMapId(shape.MapABId) {}

void PlayerProgressData::AddObject(const LevelObjectData& object) {
  if (object.IsEnvironment()) {
    return;
  }
  // The old placement's count is lowered before it is overwritten. Without this, replacing a
  // placement would leave the count one too high, or the old object's count raised for good if the
  // ids differ.
  if (const LevelObjectData* replaced = TargetObjects.TryGet(object.IdOnMap)) {
    LowerObjectNumber(replaced->ObjectId, replaced->Position);
  }
  CollectionExtension::AddWithLog(TargetObjects, object.IdOnMap, object);
  AddObjectNumber(object);
}

void PlayerProgressData::AddObjectRequirement(const LevelObjectRequirementData& requirement) {
  CollectionExtension::AddWithLog(ObjectRequirements, requirement.ObjectId, requirement);
}

void PlayerProgressData::AddObjectNumber(const LevelObjectData& object) {
  ++CachedObjectNumber[object.ObjectId];
}

bool PlayerProgressData::RemoveObject(int idOnMap) {
  const LevelObjectData* object = TargetObjects.TryGet(idOnMap);
  if (!object) {
    // There is no placement to take a position from, so the log shows a zero position.
    KLog::LogError("Not found object id {} at position {} to remove", idOnMap, ToString(Vec2(0)));
    return false;
  }
  KLog::Log("Removed object {} at position {}", idOnMap, ToString(object->Position));
  TargetObjects.erase(idOnMap);
  return true;
}

// Works the object id out from the id on the map, so it needs no placement and still works after
// RemoveObject has erased it.
bool PlayerProgressData::RemoveObjectNumber(int idOnMap, Vec2 position) {
  return LowerObjectNumber(LevelExtension::ConvertIdOnMapToObjectId(idOnMap), position);
}

bool PlayerProgressData::OnCollectObject(int idOnMap, Vec2 originPosition) {
  // The placement's own object id is the one it was counted under, whatever a damaged save says beside it.
  const LevelObjectData* object = TargetObjects.TryGet(idOnMap);
  // Copied now because RemoveObject erases the placement, after which the pointer must not be
  // used.
  const int objectId = object ? object->ObjectId : 0;
  return RemoveObject(idOnMap) && LowerObjectNumber(objectId, originPosition);
}

// Takes one off the count but stops at zero. The entry stays in the map at zero, so lowering it
// again still answers true.
bool PlayerProgressData::LowerObjectNumber(int objectId, Vec2 position) {
  int* number = CachedObjectNumber.TryGet(objectId);
  if (!number) {
    KLog::LogError("Not found object id {} at position {} in cached data to remove", objectId,
                   ToString(position));
    return false;
  }
  *number = std::max(*number - 1, 0);
  return true;
}

int PlayerProgressData::GetObjectNumber(int objectId) const {
  return CollectionExtension::GetOrDefault(CachedObjectNumber, objectId, 0);
}

int PlayerProgressData::GetTotalTargetNumber() const {
  int total = 0;
  for (const auto& [objectId, requirement] : ObjectRequirements) {
    total = SaturatingAdd(total, requirement.Number);
  }
  // Negative requirements can pull the sum below zero: 3 and -5 add up to -2, which is returned as
  // 0.
  return std::max(total, 0);
}

void PlayerProgressData::Refresh() {
  // The ids are collected first so that the map is not changed while it is being walked. The
  // counts need no change, since neither AddObject nor the constructor counts scenery.
  std::vector<int> scenery;
  for (const auto& [idOnMap, object] : TargetObjects) {
    if (object.IsEnvironment()) {
      scenery.push_back(idOnMap);
    }
  }
  for (const int idOnMap : scenery) {
    TargetObjects.erase(idOnMap);
  }
}

}  // namespace magpie
