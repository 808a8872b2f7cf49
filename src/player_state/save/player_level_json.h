// The level record in the shape it is saved in: each map is a list, whose elements carry their own keys.
#pragma once

#include <vector>

#include "player_state/levels/player_level_data.h"
#include "player_state/save/player_progress_json.h"

namespace magpie {

struct PlayerLevelJson {
  static PlayerLevelJson ToFireStore(const PlayerLevelData& record);
  // A repeated key is logged, and the later element wins. A level, day or count that the game could never
  // have reached is brought into its range.
  PlayerLevelData FromFireStore() const;

  int Level = 1;
  std::vector<PlayerProgressJson> LevelClassicProgresses;
  std::vector<int> CompletedLevel;
  PlayerEventBWData EventBlackWhiteData;
  PlayerEventDailyData EventDailyData;
  PlayerEventZereveData EventZereveData;
  std::vector<PlayerProgressJson> LevelMatchProgresses;
  std::vector<PlayerChallengeData> ChallengeLevels;
  std::vector<PlayerStoryData> StoryPointData;
};

}  // namespace magpie
