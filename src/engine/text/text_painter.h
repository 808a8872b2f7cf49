// Turns text that has been set into polygons. Glyphs are rasterised for the size at which they show.
#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace magpie {

class DrawList;
class ShapedText;
class TextLayout;

// Lengths are in the layout's units.
struct TextEffects {
  float outline = 0;
  Color outlineColor = Color::Black();
  // The offset of the shadow; zero for none.
  Vec2 shadow{0};
  // Nothing stands for the outline's colour.
  std::optional<Color> shadowColor;
};

// The alpha of the colour fades the effects too.
void PaintText(DrawList& list, const ShapedText& text, const TextLayout& layout, const Affine& toScreen,
               Color color, const TextEffects& effects);

}  // namespace magpie
