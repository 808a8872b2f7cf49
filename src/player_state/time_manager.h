// The game's one source of the current time, which is the device's local clock, and the arithmetic and texts
// of countdowns. Differences are whole seconds of true elapsed time, also across a change of the UTC offset.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

namespace magpie {

class TimeManager {
public:
  DateTime Time() const;
  // The start of today.
  DateTime Midnight() const;

  // Counts from interval - 1 at startTime down to 0, which it reaches a second before the interval is over.
  std::int64_t GetCountDownTime(DateTime startTime, int interval) const;
  // 0 once the end has passed.
  std::int64_t GetCountDownToEnd(DateTime endTime) const;
  // 0 while the start lies ahead.
  std::int64_t GetCountDownFromStart(DateTime startTime) const;

  // "59:59", "23:59:59" or "1d:00h:00m"; the sign is not shown.
  std::string GetTimeForDisplay(std::int64_t interval) const;
};

// Now less one day: the first value of the time stamps that must read as "not yet today" or "over".
DateTime OneDayAgo();

}  // namespace magpie
