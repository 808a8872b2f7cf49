// A corner of a triangle, in screen pixels from the bottom left.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace magpie {

// Premultiplied red, green, blue and alpha, in that order in memory.
using PackedColor = uint32_t;
using ColorBytes = std::array<uint8_t, 4>;

// Takes a share from 0 to 1.
inline uint8_t ToByte(float share) {
  return static_cast<uint8_t>(Clamp01(share) * UINT8_MAX + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

inline PackedColor Pack(Color color) {
  const float a = Clamp01(color.a);
  return std::bit_cast<PackedColor>(
      ColorBytes{ToByte(color.r * a), ToByte(color.g * a), ToByte(color.b * a), ToByte(a)});
}

struct Vertex {
  Vec2 position{0};
  // From 0 to 1, from the texture's top left.
  Vec2 uv{0};
  PackedColor color = 0;

  bool operator==(const Vertex&) const = default;
};

}  // namespace magpie
