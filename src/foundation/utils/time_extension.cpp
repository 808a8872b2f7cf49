/*
 * Counts whole units since the epoch and draws random intervals.
 */
#include "foundation/utils/time_extension.h"

#include "engine/core/random.h"

namespace magpie {

std::int64_t TimeExtension::TimeInSeconds(DateTime dateTime) {
  // Floor rounds towards the past, where a plain duration_cast would round towards zero: half a
  // second before the epoch gives -1, not 0.
  return std::chrono::floor<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

std::int64_t TimeExtension::TimeInMilliseconds(DateTime dateTime) {
  return std::chrono::floor<std::chrono::milliseconds>(dateTime.time_since_epoch()).count();
}

int TimeExtension::GetRandomShortInterval() {
  return Random::Range(1'000, 6'000);
}

int TimeExtension::GetRandomMediumInterval() {
  return Random::Range(7'000, 12'000);
}

int TimeExtension::GetRandomLongInterval() {
  return Random::Range(25'000, 35'000);
}

}  // namespace magpie
