// Moments as plain numbers, and the random intervals that keep periodic reports from bunching up.
#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

namespace magpie {

class TimeExtension {
public:
  // Whole units since 1970-01-01 00:00 UTC.
  static std::int64_t TimeInSeconds(DateTime dateTime);
  static std::int64_t TimeInMilliseconds(DateTime dateTime);

  // Milliseconds, uniform: 1 to 6 s, 7 to 12 s and 25 to 35 s, without the upper bound.
  static int GetRandomShortInterval();
  static int GetRandomMediumInterval();
  static int GetRandomLongInterval();
};

}  // namespace magpie
