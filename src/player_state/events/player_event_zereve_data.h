// The state of the weekly collection event: a season of seven days whose completed stages unlock its agents.
// It is saved inside the level record; nothing here saves. Each task fails when the collection table is
// missing.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "foundation/utils/ordered_map.h"
#include "player_state/time_manager.h"

namespace magpie {

struct AgentState {
  static constexpr int LOCK = 0;
  static constexpr int IN_EVENT = 1;
  static constexpr int UNLOCK = 2;
};

class PlayerEventZereveData {
public:
  static constexpr int MAX_PROGRESS = 30;

  // Starts the next season when this one is over, and otherwise syncs. After the last season comes season 0.
  Task<> Initialize();
  // Puts in play those of the season's agents that have no state yet.
  Task<> Sync();
  // Counts a won stage, unless the season has ended meanwhile.
  Task<> OnComplete();

  int Level = 1;  // The current stage.
  DateTime EndTime = OneDayAgo();
  int Progress = 0;             // Stages completed this season.
  OrderedMap<int, int> Agents;  // An AgentState by agent id, also for earlier seasons.
  int Season = 0;

private:
  static constexpr int EVENT_INTERVAL = 604800;  // Seconds.
};

}  // namespace magpie
