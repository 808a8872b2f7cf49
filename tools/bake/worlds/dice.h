// Random numbers that are the same on every machine, which the standard distributions do not promise.
#pragma once

#include <cstdint>
#include <random>
#include <string_view>

#include "engine/core/math.h"

namespace magpie::bake {

class Dice {
public:
  // The same text gives the same throws.
  explicit Dice(std::string_view seed) {
    std::seed_seq sequence(seed.begin(), seed.end());
    _engine.seed(sequence);
  }

  float Between(float low, float high) {
    constexpr uint32_t STEPS = 1U << 24U;
    return Lerp(low, high, static_cast<float>(_engine() % STEPS) / STEPS);
  }
  // From 0 to count - 1.
  size_t Index(size_t count) { return _engine() % count; }
  Vec2 Inside(const Rect& rect) {
    const float x = Between(rect.min.x, rect.max.x);
    return {x, Between(rect.min.y, rect.max.y)};
  }

private:
  std::mt19937 _engine;
};

}  // namespace magpie::bake
