/*
 * Turns a map's progress into plain lists and rebuilds it by adding the elements one at a time.
 */
#include "player_state/save/player_progress_json.h"

namespace magpie {

PlayerProgressJson PlayerProgressJson::ToFireStore(const PlayerProgressData& progress) {
  // The values are matched by position to the declared fields; swapping the two ids would still
  // compile.
  return {progress.TargetObjects.Values(), progress.MapId, progress.ABMapId,
          progress.ObjectRequirements.Values()};
}

PlayerProgressData PlayerProgressJson::FromFireStore() const {
  PlayerProgressData progress(*this);
  for (const LevelObjectData& object : TargetObjects) {
    progress.AddObject(object);
  }
  for (const LevelObjectRequirementData& requirement : ObjectRequirements) {
    progress.AddObjectRequirement(requirement);
  }
  return progress;
}

}  // namespace magpie
