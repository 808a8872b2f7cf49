// What the player is playing: one mode for each level type, under the same number, or nothing.
#pragma once

#include "foundation/constants/level_type.h"

namespace magpie {

struct GameMode : LevelType {
  static constexpr int NONE = -1;
};

}  // namespace magpie
