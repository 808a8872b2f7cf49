// Reads pages on a few worker threads. Only a few read pages wait to be taken at a time, which bounds the
// memory. Its own functions are for one thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gles/page_image.h"

namespace magpie {

class PageReader {
public:
  enum class Urgency { Ahead, Now };

  struct Result {
    const Texture* texture = nullptr;
    PageImage image;
    // Empty unless the page could not be read.
    std::string error;
  };

  PageReader();
  ~PageReader();

  // Asking for a page that is under way only changes its place in the queue. The texture must outlive the
  // reader.
  void Request(const Texture& texture, Urgency urgency);
  // The next page that has been read, if there is one.
  std::optional<Result> Take();
  // Waits for the next page; nothing when none is under way.
  std::optional<Result> WaitAndTake();

private:
  void Work();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<const Texture*> _queue;
  // Being read or waiting to be taken.
  std::vector<const Texture*> _started;
  std::deque<Result> _results;
  bool _isStopping = false;
  std::vector<std::jthread> _workers;
};

}  // namespace magpie
