// A test's own chance, apart from the game's. The same seed gives the same throws on every machine, which the
// standard distributions do not promise.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace magpie {

class Dice {
public:
  explicit Dice(std::uint64_t seed) : _engine(seed) {}

  // Both ends included.
  int Between(int min, int max) { return min + static_cast<int>(_engine() % (max - min + 1)); }
  bool OneIn(int times) { return Between(1, times) == 1; }

  // The range must not be empty.
  template <class Range>
  auto Pick(const Range& range) {
    return *std::next(std::begin(range), Between(0, static_cast<int>(std::size(range)) - 1));
  }

private:
  std::mt19937_64 _engine;
};

}  // namespace magpie
