#include "engine/core/task.h"

namespace magpie {
namespace {

// Waits for a task without taking its error.
struct Ended {
  const Task<>& task;

  bool await_ready() const { return task.IsDone(); }
  void await_suspend(std::coroutine_handle<> waiter) const { task.await_suspend(waiter); }
  void await_resume() const {}
};

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
  for (const Task<>& task : tasks) co_await Ended{task};
  for (const Task<>& task : tasks) task.Result();
}

}  // namespace magpie
