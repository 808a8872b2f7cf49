// A round hole with a soft edge, cut out of the plain SpriteRenderers that name its node as their `mask`.
// At scale 1 it is one unit across. It cuts only while it is active and enabled.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace magpie {

struct DrawContext;

class SpriteMask : public Component {
public:
  // Fills the rectangle (screen pixels) with the colour, but for the hole.
  void FillAround(const DrawContext& context, const Rect& screenRect, Color color) const;
};

}  // namespace magpie
