// A map's progress in the shape it is saved in: lists in place of maps, and without the cached counts.
#pragma once

#include <vector>

#include "player_state/progress/player_progress_data.h"

namespace magpie {

struct PlayerProgressJson {
  static PlayerProgressJson ToFireStore(const PlayerProgressData& progress);
  // A repeated element is logged, and the later one wins.
  PlayerProgressData FromFireStore() const;

  std::vector<LevelObjectData> TargetObjects;
  int MapId = 0;
  int MapABId = 0;
  std::vector<LevelObjectRequirementData> ObjectRequirements;
};

}  // namespace magpie
