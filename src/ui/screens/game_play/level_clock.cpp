#include "ui/screens/game_play/level_clock.h"

#include <algorithm>

#include "foundation/instances/singleton.h"
#include "player_state/time_manager.h"

namespace magpie {

void LevelClock::StartCountdown(int intervalTime) {
  _mode = Mode::Countdown;
  _intervalTime = intervalTime;
  _startTime = _lastSeen = Singleton::Of<TimeManager>().Time();
}

void LevelClock::StartStopwatch(DateTime startTime) {
  _mode = Mode::Stopwatch;
  _startTime = startTime;
}

std::optional<int> LevelClock::Pause() {
  const bool wasCountingDown = IsCountingDown();
  Stop();
  if (!wasCountingDown) return std::nullopt;
  FollowClockBack();
  // Not what the face shows: that leaves out the second under way, which every pause would then lose.
  const std::int64_t elapsed = Singleton::Of<TimeManager>().GetCountDownFromStart(_startTime);
  return static_cast<int>(std::max<std::int64_t>(_intervalTime - elapsed, 0));
}

std::int64_t LevelClock::Read() {
  const auto& time = Singleton::Of<TimeManager>();
  if (!IsCountingDown()) return time.GetCountDownFromStart(_startTime);
  FollowClockBack();
  return time.GetCountDownTime(_startTime, _intervalTime);
}

// Setting the device's clock back must neither give time nor hold the countdown until the clock has caught
// up.
void LevelClock::FollowClockBack() {
  const DateTime now = Singleton::Of<TimeManager>().Time();
  if (now < _lastSeen) _startTime -= _lastSeen - now;
  _lastSeen = now;
}

}  // namespace magpie
