/*
 * Passes frame time on only while started and not paused. Starting also ends a pause.
 */
#include "foundation/tick/time_update_service.h"

#include "engine/core/frame_time.h"

namespace magpie {

void TimeUpdateService::StartUpdateTime() {
  _isStart = true;
  _isPause = false;
}

void TimeUpdateService::Update() {
  if (_isStart && !_isPause) _fixedUpdater.UpdateAtFixedInterval(FrameTime::Delta());
}

}  // namespace magpie
