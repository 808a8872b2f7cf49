#include "bake/pipeline/workers.h"

#include <exception>
#include <thread>
#include <vector>

namespace magpie::bake {

void Workers::ForEach(std::size_t count, const std::function<void(std::size_t)>& body) {
  std::vector<std::exception_ptr> errors(count);
  std::atomic<std::size_t> next = 0;
  const auto runNext = [&] {
    const std::size_t index = next++;
    if (index >= count) return false;
    try {
      body(index);
    } catch (...) {
      errors[index] = std::current_exception();
    }
    return true;
  };

  std::vector<std::thread> helpers;
  do {
    // Asked again each round, to pick up the threads that other loops have finished with.
    while (next + helpers.size() + 1 < count && Reserve()) {
      helpers.emplace_back([&] {
        while (runNext()) {
        }
        ++_spare;
      });
    }
  } while (runNext());

  ++_spare;  // This thread only waits from here on.
  for (std::thread& helper : helpers) helper.join();
  --_spare;

  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

bool Workers::Reserve() {
  int spare = _spare;
  while (spare > 0) {
    if (_spare.compare_exchange_weak(spare, spare - 1)) return true;
  }
  return false;
}

}  // namespace magpie::bake
