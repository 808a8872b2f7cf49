// The result of a coroutine that runs on the frame loop.
//
// A task starts at once and runs to its first real wait. It runs on whether or not anybody keeps the Task:
// `co_await` it, or call Forget(). An error that nobody awaits goes to the error log. A member coroutine of
// an Object keeps the object's memory alive, and goes on after the object has been destroyed; to end with
// it, give the object to the wait as its token. Tasks still waiting when the application stops are dropped.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/task_frame.h"

namespace magpie {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskResult : TaskState {
  std::optional<T> value;
};

template <class T>
struct TaskPromise : TaskFrame {
  explicit TaskPromise(Object::Hold hold) : TaskFrame(std::make_shared<TaskResult<T>>(), std::move(hold)) {}
  template <class Value = T>
  void return_value(Value&& value) {
    static_cast<TaskResult<T>&>(*state).value = static_cast<T>(std::forward<Value>(value));
  }
};

template <>
struct TaskPromise<void> : TaskFrame {
  explicit TaskPromise(Object::Hold hold) : TaskFrame(std::make_shared<TaskState>(), std::move(hold)) {}
  void return_void() {}
};

template <class First>
Object::Hold HoldIfObject(First& first) {
  if constexpr (std::is_convertible_v<First*, const Object*>) {
    return static_cast<const Object&>(first).KeepAlive();
  } else {
    return {};
  }
}

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
  struct promise_type : detail::TaskPromise<T> {
    promise_type() : detail::TaskPromise<T>({}) {}
    // For a member coroutine the first argument is `*this`.
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) : detail::TaskPromise<T>(detail::HoldIfObject(first)) {}

    Task get_return_object() {
      this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this->state);
    }
  };

  // A task that is already complete, and costs nothing: `return {};`.
  Task()
    requires std::is_void_v<T>
  = default;
  // Any task can be awaited as one without a result.
  template <class Other>
    requires(std::is_void_v<T> && !std::is_void_v<Other>)
  Task(const Task<Other>& other) : _state(other._state) {}

  void Forget() const {}
  bool IsDone() const { return !_state || _state->isDone; }

  // The result of a task that is done; rethrows its error or its cancellation.
  T Result() const {
    if (_state) _state->Observe();
    if constexpr (!std::is_void_v<T>) return *static_cast<detail::TaskResult<T>&>(*_state).value;
  }

  bool await_ready() const { return IsDone(); }
  void await_suspend(std::coroutine_handle<> waiter) const { _state->waiters.push_back(waiter); }
  T await_resume() const { return Result(); }

private:
  template <class>
  friend class Task;

  explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

  std::shared_ptr<detail::TaskState> _state;
};

// Ends when all the tasks have ended, with the error of the first that failed.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Results>
Task<> WhenAll(Task<Results>... tasks) {
  return WhenAll(std::vector<Task<>>{Task<>(tasks)...});
}

}  // namespace magpie
