#include "engine/render/shade.h"

#include <glm/ext/vector_float3.hpp>

#include "engine/assets/material.h"

namespace magpie {
namespace {

// How bright the channels look.
constexpr glm::vec3 LUMA{0.299f, 0.587f, 0.114f};
// The factors only pull the grey this far from the true brightness. On their own, factors that all but ignore
// green would turn lawns and trees nearly black.
constexpr float FACTOR_INFLUENCE = 0.5f;

}  // namespace

Shade Shade::Of(const Material* material) {
  if (!material) return {};
  const float colour = std::min(material->GetFloat("_ColorFade", 1), material->GetFloat("ColorFade", 1));
  if (colour >= 1) return {};

  const glm::vec3 factors(std::max(material->GetFloat("_RFactor", LUMA.x), 0.0f),
                          std::max(material->GetFloat("_GFactor", LUMA.y), 0.0f),
                          std::max(material->GetFloat("_BFactor", LUMA.z), 0.0f));
  // The weights add up to 1, so white stays white.
  const float sum = factors.x + factors.y + factors.z;
  const glm::vec3 weights = sum > 0 ? Lerp(LUMA, factors / sum, FACTOR_INFLUENCE) : LUMA;
  const uint8_t red = ToByte(weights.x);
  const uint8_t blue = ToByte(weights.z);
  return {red, static_cast<uint8_t>(UINT8_MAX - red - blue), blue, ToByte(1 - colour)};
}

PackedColor Shade::Apply(PackedColor color) const {
  auto bytes = std::bit_cast<ColorBytes>(color);
  const int grey = (bytes[0] * red + bytes[1] * green + bytes[2] * blue) / UINT8_MAX;
  for (size_t i = 0; i < 3; ++i) bytes[i] += (grey - bytes[i]) * greyness / UINT8_MAX;
  return std::bit_cast<PackedColor>(bytes);
}

}  // namespace magpie
