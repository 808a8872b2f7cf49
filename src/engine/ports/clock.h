// The device's wall clock. The player can set it, so it may jump either way.
#pragma once

#include "engine/core/date_time.h"

namespace magpie {

class Clock {
public:
  virtual ~Clock() = default;

  virtual DateTime Now() const = 0;
};

}  // namespace magpie
