// Turns real time into a steady number of steps a second, whatever the monitor's rate is and however long
// drawing takes. After a long stall (a suspended machine, a debugger) it drops the backlog instead of racing
// through it.
#pragma once

#include <chrono>

namespace magpie {

class FramePacer {
public:
  using Time = std::chrono::steady_clock::time_point;

  static constexpr int LONGEST_CATCH_UP = 15;

  FramePacer(int stepsPerSecond, Time start);

  // The steps to run now; they count as taken.
  int TakeDueSteps(Time now);
  Time NextStepTime() const { return _next; }

private:
  Time::duration _step;
  Time _next;
};

}  // namespace magpie
