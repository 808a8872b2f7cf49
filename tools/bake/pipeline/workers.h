// Spreads loops over the machine's cores. Loops may nest: all of them share one allowance of threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace magpie::bake {

class Workers {
public:
  explicit Workers(int threads) : _spare(threads - 1) {}

  // Calls body(0) to body(count - 1) in any order and waits for them all. When some throw, the error of the
  // lowest index is passed on.
  void ForEach(std::size_t count, const std::function<void(std::size_t)>& body);

private:
  bool Reserve();

  std::atomic<int> _spare;
};

}  // namespace magpie::bake
