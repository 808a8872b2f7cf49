/*
 * Reads the clock port and derives from it the start of the day, countdowns in whole seconds and
 * their display text. The countdown methods ask for the time anew at each call and keep no state,
 * so a caller holds just the start or end time.
 */
#include "player_state/time_manager.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/local_time.h"
#include "engine/ports/clock.h"
#include "engine/ports/port.h"
#include "foundation/constants/constant_time.h"
#include "foundation/instances/singleton.h"
#include "foundation/utils/time_extension.h"

namespace magpie {
namespace {

std::int64_t WholeSecondsBetween(DateTime from, DateTime to) {
  return TimeExtension::TimeInSeconds(to) - TimeExtension::TimeInSeconds(from);
}

}  // namespace

DateTime TimeManager::Time() const {
  return Port<Clock>().Now();
}

DateTime TimeManager::Midnight() const {
  return LocalTime::StartOfDay(Time());
}

std::int64_t TimeManager::GetCountDownTime(DateTime startTime, int interval) const {
  const std::int64_t elapsed = WholeSecondsBetween(startTime, Time());
  // Testing the interval first also keeps the remainder below from dividing by zero.
  if (interval <= 0 || elapsed >= interval) {
    return 0;
  }
  // With an interval of 60, an elapsed time of 0 gives 59 and one of 59 gives 0.
  return interval - 1 - elapsed % interval;
}

std::int64_t TimeManager::GetCountDownToEnd(DateTime endTime) const {
  return std::max<std::int64_t>(WholeSecondsBetween(Time(), endTime), 0);
}

std::int64_t TimeManager::GetCountDownFromStart(DateTime startTime) const {
  return std::max<std::int64_t>(WholeSecondsBetween(startTime, Time()), 0);
}

std::string TimeManager::GetTimeForDisplay(std::int64_t interval) const {
  // The sign is dropped part by part, or it would show up inside the text.
  const std::int64_t days = std::abs(interval / ConstantTime::SECOND_OF_DAY);
  const std::int64_t hours = std::abs(interval % ConstantTime::SECOND_OF_DAY) / ConstantTime::SECOND_OF_HOUR;
  const std::int64_t minutes =
      std::abs(interval % ConstantTime::SECOND_OF_HOUR) / ConstantTime::SECOND_OF_MINUTE;
  const std::int64_t seconds = std::abs(interval % ConstantTime::SECOND_OF_MINUTE);
  // The layout grows with the interval: 3599 gives "59:59", 3600 gives "01:00:00", and 90061 gives
  // "1d:01h:01m", where the seconds are left out.
  if (interval < ConstantTime::SECOND_OF_HOUR) {
    return fmt::format("{:02}:{:02}", minutes, seconds);
  }
  if (interval < ConstantTime::SECOND_OF_DAY) {
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
  }
  return fmt::format("{}d:{:02}h:{:02}m", days, hours, minutes);
}

DateTime OneDayAgo() {
  return Singleton::Of<TimeManager>().Time() - std::chrono::days(1);
}

}  // namespace magpie
