#include "engine/core/random.h"

#include <random>

#include "engine/core/app_local.h"

namespace magpie {
namespace {

// The standard fixes this generator's output, but not that of its distributions.
struct Generator {
  std::mt19937_64 next;
};

}  // namespace

void Random::Seed(uint64_t seed) {
  AppLocal<Generator>().next.seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(AppLocal<Generator>().next() % count));
}

float Random::Range(float min, float max) {
  constexpr int STEPS = 1 << 24;
  return min + (max - min) * (static_cast<float>(Range(0, STEPS)) / STEPS);
}

}  // namespace magpie
