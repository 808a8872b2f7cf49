// The machinery behind Task: the part of a promise that does not depend on the result's type, and the list
// of all unfinished coroutines, through which a stopping application frees them.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace magpie {

class RunningTasks;

namespace detail {

// What a coroutine and its Tasks share; it outlives the coroutine's frame.
struct TaskState {
  TaskState() = default;
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;
  // Logs an error that nobody has observed.
  ~TaskState();

  // Rethrows the error. Throws std::logic_error when the task is not done.
  void Observe();

  bool isDone = false;
  bool isObserved = false;
  std::exception_ptr error;
  std::vector<std::coroutine_handle<>> waiters;
};

class TaskFrame {
public:
  // Frees the coroutine, then resumes whoever awaits it.
  struct Finish {
    TaskFrame& frame;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) const noexcept;
    void await_resume() const noexcept {}
  };

  TaskFrame(std::shared_ptr<TaskState> taskState, Object::Hold hold);
  TaskFrame(const TaskFrame&) = delete;
  TaskFrame& operator=(const TaskFrame&) = delete;
  ~TaskFrame();

  std::suspend_never initial_suspend() const noexcept { return {}; }
  Finish final_suspend() noexcept { return {*this}; }
  void unhandled_exception() { state->error = std::current_exception(); }

protected:
  std::shared_ptr<TaskState> state;
  std::coroutine_handle<> coroutine;

private:
  friend class magpie::RunningTasks;

  Object::Hold _hold;
  RunningTasks& _running;
  size_t _index;
};

}  // namespace detail

class RunningTasks {
public:
  ~RunningTasks() { DropAll(); }

  size_t Count() const { return _frames.size(); }
  // Frees every waiting coroutine without resuming it. Must not be called from inside a task.
  void DropAll();

private:
  friend class detail::TaskFrame;

  std::vector<detail::TaskFrame*> _frames;
};

}  // namespace magpie
