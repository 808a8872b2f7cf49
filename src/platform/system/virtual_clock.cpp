#include "platform/system/virtual_clock.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/frame_time.h"
#include "engine/core/local_time.h"

namespace magpie {

using namespace std::chrono;

DateTime VirtualClock::Now() const {
  return _origin + TimeSpan(seconds(_frames)) / FrameTime::FRAMES_PER_SECOND;
}

void VirtualClock::Set(std::string_view localTime) {
  const std::optional<DateTime> time = LocalTime::Parse(localTime);
  if (!time) throw std::invalid_argument(fmt::format("Not a time such as {}: {}", DEFAULT_START, localTime));
  _origin = *time;
  _frames = 0;
}

void VirtualClock::Advance(duration<double> time) {
  const bool isInRange = Now() + time >= LocalTime::EARLIEST && Now() + time < LocalTime::LATEST;
  if (!isInRange) throw std::invalid_argument("That is off the calendar");
  _origin += round<TimeSpan>(time);
}

}  // namespace magpie
