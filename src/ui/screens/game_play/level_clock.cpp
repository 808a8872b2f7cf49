#include "ui/screens/game_play/level_clock.h"

#include <algorithm>

#include "foundation/instances/singleton.h"
#include "player_state/time_manager.h"

namespace magpie {

void LevelClock::StartCountdown(int intervalTime) {
  _mode = Mode::Countdown;
  _intervalTime = intervalTime;
  _startTime = Singleton::Of<TimeManager>().Time();
}

void LevelClock::StartStopwatch(DateTime startTime) {
  _mode = Mode::Stopwatch;
  _startTime = startTime;
}

std::optional<int> LevelClock::Pause() {
  const bool wasCountingDown = IsCountingDown();
  Stop();
  if (!wasCountingDown) return std::nullopt;
  // Not what the face shows: that leaves out the second under way, which every pause would then lose.
  const std::int64_t elapsed = Singleton::Of<TimeManager>().GetCountDownFromStart(_startTime);
  return static_cast<int>(std::max<std::int64_t>(_intervalTime - elapsed, 0));
}

std::int64_t LevelClock::Read() const {
  const auto& time = Singleton::Of<TimeManager>();
  if (!IsCountingDown()) return time.GetCountDownFromStart(_startTime);
  // Setting the device's clock back must not give more time than the level has.
  return time.GetCountDownTime(std::min(_startTime, time.Time()), _intervalTime);
}

}  // namespace magpie
