// Moments as the device's time zone sees them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace magpie {

struct LocalTime {
  // A day inside the calendar's ends, which leaves room for any offset.
  static constexpr DateTime EARLIEST = std::chrono::sys_days(std::chrono::year(1) / 1 / 2);
  static constexpr DateTime LATEST = std::chrono::sys_days(std::chrono::year(9999) / 12 / 31);

  // What the local clock reads at the moment, counted from 1970-01-01 00:00.
  static std::chrono::milliseconds WallTime(DateTime moment);
  // The midnight with which the moment's day began.
  static DateTime StartOfDay(DateTime moment);

  // "2027-01-15T12:00:00.25+07:00", with up to seven digits of the second. A moment outside the years 1 to
  // 9999 is written as the nearest inside them, so that Parse takes whatever this gives.
  static std::string Format(DateTime moment);
  // Also takes "Z" for the offset, or none for local time. Gives nothing for any other text.
  static std::optional<DateTime> Parse(std::string_view text);
};

}  // namespace magpie
