// A wall clock that moves only when it is told to, for runs that have to be repeatable.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ports/clock.h"

namespace magpie {

class VirtualClock final : public Clock {
public:
  static constexpr std::string_view DEFAULT_START = "2027-01-15T12:00:00";

  VirtualClock() { Set(DEFAULT_START); }

  DateTime Now() const override;

  // Takes a local time written as DEFAULT_START is. Throws std::invalid_argument for anything else.
  void Set(std::string_view localTime);
  // Also backwards. Throws std::invalid_argument rather than leave the years 1 to 9999.
  void Advance(std::chrono::duration<double> time);
  // Sixty of these are exactly a second.
  void AdvanceFrame() { ++_frames; }

private:
  DateTime _origin;
  std::int64_t _frames = 0;
};

}  // namespace magpie
