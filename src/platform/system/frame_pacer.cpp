#include "platform/system/frame_pacer.h"

#include <algorithm>

namespace magpie {

FramePacer::FramePacer(int stepsPerSecond, Time start)
    : _step(Time::duration(std::chrono::seconds(1)) / stepsPerSecond), _next(start) {}

int FramePacer::TakeDueSteps(Time now) {
  if (now < _next) {
    return 0;
  }
  // A monitor of the game's own rate hands control back just before or just after a step is due. Half a step
  // of slack keeps that jitter from turning into pairs of steps.
  const auto due = std::max<Time::rep>(1, (now - _next + _step / 2) / _step);
  if (due > LONGEST_CATCH_UP) {
    _next = now + _step;
    return LONGEST_CATCH_UP;
  }
  _next += due * _step;
  return static_cast<int>(due);
}

}  // namespace magpie
