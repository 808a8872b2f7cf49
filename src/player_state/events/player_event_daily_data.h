// The state of the daily event: which day of its cycle is open and the best stars won today. It is saved
// inside the level record; nothing here saves.
#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "player_state/time_manager.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class PlayerEventDailyData {
public:
  static constexpr int LIMIT_THREE_STARS_INTERVAL = 300;  // Seconds.
  static constexpr int LIMIT_TWO_STARS_INTERVAL = 420;
  static constexpr int MAX_LEVEL = 5;  // Days in the cycle.
  static constexpr int MAX_STARS = 3;

  // Opens the cycle's next day, at every call until a run has been started today.
  void Initialize();
  void OnPlay();

  // When the run began; asking for stage 0 begins it now.
  DateTime GetStartPlayTime(int stage);
  // The level of the open day's first stage.
  int GetCurrentDailyLevelId() const;

  // The stars for a run of so many seconds.
  static int GetStarNumber(int interval);
  // Records the run's stars and gives the coins for those not yet won today, or nothing; the caller grants
  // them. Fails, changing nothing, when the reward table or one of its rows is missing.
  Task<std::optional<Resource>> ClaimRewards(int interval);

  DateTime PlayedTime = OneDayAgo();  // The first run of the last day played.
  int StarNumber = 0;
  int Level = 0;   // The open day, from 1; 0 before the first Initialize.
  int PlayId = 0;  // Runs started since the day opened.

private:
  bool HasPlayedToday() const;

  DateTime _startPlayTime;
};

}  // namespace magpie
