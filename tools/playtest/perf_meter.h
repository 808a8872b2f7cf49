// Gathers what frames cost, from one report to the next.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace magpie::playtest {

struct PerfReport {
  int frames = 0;
  // Milliseconds a frame for update, layout and draw list, without the GL calls.
  double median = 0;
  double percentile99 = 0;
  double longest = 0;
  // The most in one frame; 0 when nothing was drawn.
  int drawCalls = 0;
  // A frame that looks like the one before is not drawn.
  int drawnFrames = 0;
  // In all the frames together, on the main thread.
  std::uint64_t allocations = 0;
};

class PerfMeter {
public:
  void BeginFrame();
  void EndFrame();
  void NoteDrawing(int drawCalls);

  PerfReport TakeReport();

private:
  std::chrono::steady_clock::time_point _frameStart;
  std::uint64_t _allocationsAtFrameStart = 0;
  std::vector<double> _milliseconds;
  PerfReport _report;
};

}  // namespace magpie::playtest
