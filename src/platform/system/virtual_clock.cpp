#include "platform/system/virtual_clock.h"

#include <ctime>
#include <stdexcept>
#include <string>

#include "engine/core/frame_time.h"

namespace magpie {

using namespace std::chrono;

DateTime VirtualClock::Now() const {
  return _origin + TimeSpan(seconds(_frames)) / FrameTime::FRAMES_PER_SECOND;
}

void VirtualClock::Set(std::string_view localTime) {
  const std::string text(localTime);
  std::tm parts{.tm_isdst = -1};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
  if (end == nullptr || *end != '\0') {
    throw std::invalid_argument("Not a time such as " + std::string(DEFAULT_START) + ": " + text);
  }
  _origin = DateTime(seconds(std::mktime(&parts)));
  _frames = 0;
}

void VirtualClock::Advance(duration<double> time) {
  constexpr sys_days EARLIEST = year(1) / January / 2;
  constexpr sys_days LATEST = year(9999) / December / 31;
  const bool isInRange = Now() + time >= EARLIEST && Now() + time < LATEST;
  if (!isInRange) throw std::invalid_argument("That is off the calendar");
  _origin += round<TimeSpan>(time);
}

}  // namespace magpie
