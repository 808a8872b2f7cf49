// A thread that does jobs one after another, in the order in which they were given.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace magpie {

class Worker {
public:
  // Finishes the running job and drops the others.
  ~Worker();

  // The future holds the job's result or its error.
  template <class Job>
  std::future<std::invoke_result_t<Job>> Run(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    auto result = task->get_future();
    Queue([task] { (*task)(); });
    return result;
  }

private:
  void Queue(std::function<void()> job);
  void Work();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _jobs;
  bool _isStopping = false;
  std::thread _thread{[this] { Work(); }};
};

}  // namespace magpie
