// A moment on the device's clock, counted in ticks of 100 ns since 1970 UTC, which reaches from the year 1
// to beyond 9999. Local time is a matter of how a moment is written, not of the moment.
#pragma once

#include <chrono>
#include <cstdint>

namespace magpie {

using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::sys_time<TimeSpan>;

}  // namespace magpie
