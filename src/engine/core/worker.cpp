/*
 * Runs queued jobs one by one, in order, until the destructor stops and joins the thread.
 */
#include "engine/core/worker.h"

namespace magpie {

Worker::~Worker() {
  {
    const std::scoped_lock lock(_mutex);
    _isStopping = true;
  }
  _wake.notify_one();
  _thread.join();
}

void Worker::Queue(std::function<void()> job) {
  {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
  }
  _wake.notify_one();
}

void Worker::Work() {
  while (true) {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
    // Checked before the queue, so jobs not yet started are dropped.
    if (_isStopping) return;
    const std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    // Released so that Queue does not block while the job runs.
    lock.unlock();
    job();
  }
}

}  // namespace magpie
