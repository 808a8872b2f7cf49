// How far a material takes the colour out of a picture. "_ColorFade" (or "ColorFade") runs from 0, all grey,
// to 1, full colour. "_RFactor", "_GFactor" and "_BFactor" say how much each channel counts towards that
// grey.
#pragma once

#include <cstdint>

#include "engine/render/vertex.h"

namespace magpie {

class Material;

// Shares in 255ths. The default leaves colours as they are.
struct Shade {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t greyness = 0;

  // No material gives the default.
  static Shade Of(const Material* material);

  bool IsPlain() const { return greyness == 0; }
  PackedColor Apply(PackedColor color) const;

  bool operator==(const Shade&) const = default;
};

}  // namespace magpie
