// The state of the black-and-white event, saved inside the level record.
#pragma once

#include "engine/core/date_time.h"
#include "player_state/time_manager.h"

namespace magpie {

struct PlayerEventBWData {
  // This event has nothing that rolls over.
  void Initialize() {}

  int Level = 1;
  DateTime PlayedTime = OneDayAgo();
};

}  // namespace magpie
