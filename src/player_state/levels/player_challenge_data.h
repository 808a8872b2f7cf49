// The level that the player has reached in one challenge group.
#pragma once

namespace magpie {

struct PlayerChallengeData {
  int Level = 1;
  int GroupId = 0;
};

}  // namespace magpie
