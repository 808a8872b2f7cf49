// The game's one source of randomness. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

namespace magpie {

class Random {
public:
  static void Seed(uint64_t seed);

  // Uniform from min up to, but without, max; min when the range is empty.
  static int Range(int min, int max);
  static float Range(float min, float max);
};

}  // namespace magpie
