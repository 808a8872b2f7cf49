/*
 * Samples time and allocations around a frame, and boils them down when a report is taken.
 * BeginFrame must precede each EndFrame.
 */
#include "playtest/perf_meter.h"

#include <algorithm>
#include <utility>

#include "playtest/allocation_counter.h"

namespace magpie::playtest {

void PerfMeter::BeginFrame() {
  _allocationsAtFrameStart = AllocationCount();
  _frameStart = std::chrono::steady_clock::now();
}

void PerfMeter::EndFrame() {
  const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - _frameStart;
  // Read before push_back, whose own growth would otherwise be counted.
  _report.allocations += AllocationCount() - _allocationsAtFrameStart;
  _milliseconds.push_back(time.count());
}

void PerfMeter::NoteDrawing(int drawCalls) {
  ++_report.drawnFrames;
  _report.drawCalls = std::max(_report.drawCalls, drawCalls);
}

PerfReport PerfMeter::TakeReport() {
  if (!_milliseconds.empty()) {
    std::ranges::sort(_milliseconds);
    const auto percentile = [&](size_t rank) {
      // Nearest rank, counted from 0: of 200 frames, rank 99 gives 19799 / 100 = 197, the 198th
      // shortest. With no frames the unsigned subtraction would wrap, hence the check above.
      return _milliseconds[(_milliseconds.size() * rank - 1) / 100];
    };
    _report.frames = static_cast<int>(_milliseconds.size());
    _report.median = percentile(50);
    _report.percentile99 = percentile(99);
    _report.longest = _milliseconds.back();
    _milliseconds.clear();
  }
  return std::exchange(_report, {});
}

}  // namespace magpie::playtest
