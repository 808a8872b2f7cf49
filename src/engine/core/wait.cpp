/*
 * Keeps raw pointers to suspended waits and resumes each task whose wait is over or cancelled.
 * Whichever of list and wait is destroyed first detaches itself from the other.
 */
#include "engine/core/wait.h"

#include <algorithm>

#include "engine/core/app_local.h"
#include "engine/core/frame_time.h"

namespace magpie {

Wait::~Wait() {
  // The slot is emptied, not erased, since ResumeEnded may be walking the list by index.
  if (_list) *std::ranges::find(_list->_waits, this) = nullptr;
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
  _waiter = waiter;
  _list = &AppLocal<WaitList>();
  _list->_waits.push_back(this);
}

DelayFrame::DelayFrame(int frames, CancellationToken token)
    : Wait(std::move(token)), _endFrame(FrameTime::Frame() + frames) {}

bool DelayFrame::IsOver() const {
  return FrameTime::Frame() >= _endFrame;
}

Delay::Delay(Seconds duration, CancellationToken token)
    : Wait(std::move(token)), _endTime(FrameTime::Now() + duration.count()) {}

bool Delay::IsOver() const {
  return FrameTime::Now() + FrameTime::TOLERANCE >= _endTime;
}

WaitList::~WaitList() {
  for (Wait* wait : _waits) {
    if (wait) wait->_list = nullptr;
  }
}

void WaitList::ResumeEnded() {
  // Resumed tasks append their next waits; those are first checked in the next frame.
  const size_t count = _waits.size();
  for (size_t i = 0; i < count; ++i) {
    Wait* wait = _waits[i];
    if (!wait || !wait->await_ready()) continue;
    // Unlinked before resuming, because the resumed task may destroy the wait, whose destructor
    // would then search for a slot that is already empty.
    _waits[i] = nullptr;
    wait->_list = nullptr;
    wait->_waiter.resume();
  }
  std::erase(_waits, nullptr);
}

}  // namespace magpie
