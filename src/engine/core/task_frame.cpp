/*
 * Follows a coroutine from its entry in the running list to its end, when the shared state leaves
 * the frame, is marked done and hands control to the waiters. An error stays in that state until
 * Observe rethrows it or, unless it is a cancellation, the destructor logs it.
 */
#include "engine/core/task_frame.h"

#include <stdexcept>
#include <utility>

#include "engine/core/app_local.h"
#include "engine/core/cancellation.h"
#include "engine/core/log.h"

namespace magpie {
namespace detail {

TaskState::~TaskState() {
  if (!error || isObserved) return;
  try {
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    return;
  } catch (const std::exception& escaped) {
    Log::Error(escaped.what());
  } catch (...) {
    Log::Error("A task ended with an unknown error");
  }
}

void TaskState::Observe() {
  if (!isDone) throw std::logic_error("The result of a task was read before it had ended");
  isObserved = true;
  if (error) std::rethrow_exception(error);
}

void TaskFrame::Finish::await_suspend(std::coroutine_handle<> coroutine) const noexcept {
  // destroy() frees the frame and its promise, so the state must be moved out first.
  const std::shared_ptr<TaskState> ended = std::move(frame.state);
  coroutine.destroy();
  ended->isDone = true;
  for (const std::coroutine_handle<> waiter : std::exchange(ended->waiters, {})) waiter.resume();
}

TaskFrame::TaskFrame(std::shared_ptr<TaskState> taskState, Object::Hold hold)
    : state(std::move(taskState)),
      _hold(std::move(hold)),
      _running(AppLocal<RunningTasks>()),
      _index(_running._frames.size()) {
  _running._frames.push_back(this);
}

TaskFrame::~TaskFrame() {
  std::vector<TaskFrame*>& frames = _running._frames;
  // The last entry fills the gap: when A leaves the list A, B, C, C takes slot 0 and its _index
  // becomes 0.
  frames[_index] = frames.back();
  frames[_index]->_index = _index;
  frames.pop_back();
}

}  // namespace detail

void RunningTasks::DropAll() {
  while (!_frames.empty()) _frames.back()->coroutine.destroy();
}

}  // namespace magpie
