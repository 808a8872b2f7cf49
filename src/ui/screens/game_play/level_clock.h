// The time of a level: a countdown, or the daily event's stopwatch. It goes by the device's clock, so it
// needs no tick to stay right. It only counts; showing it and ending the level are the screen's business.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"

namespace magpie {

class LevelClock {
public:
  void StartCountdown(int intervalTime);
  void StartStopwatch(DateTime startTime);
  void Stop() { _mode = Mode::Stopped; }
  // Stops as well. A countdown that was running gives the interval with which StartCountdown takes it up
  // where it stood.
  std::optional<int> Pause();

  bool IsRunning() const { return _mode != Mode::Stopped; }
  bool IsCountingDown() const { return _mode == Mode::Countdown; }
  // What the face of a running clock shows: the whole seconds that are left, or that have gone by.
  std::int64_t Read();

private:
  enum class Mode { Stopped, Countdown, Stopwatch };

  void FollowClockBack();

  Mode _mode = Mode::Stopped;
  int _intervalTime = 0;
  DateTime _startTime;
  // The device's time when the countdown last looked.
  DateTime _lastSeen;
};

}  // namespace magpie
