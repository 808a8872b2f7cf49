// The machine's own wall clock.
#pragma once

#include "engine/ports/clock.h"

namespace magpie {

class SystemClock final : public Clock {
public:
  DateTime Now() const override { return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()); }
};

}  // namespace magpie
