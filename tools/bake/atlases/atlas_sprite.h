// A picture on its way into an atlas.
#pragma once

#include <string>

#include "bake/pictures/bitmap.h"
#include "engine/core/math.h"

namespace magpie::bake {

class Svg;

struct AtlasSprite {
  // The strips, in pixels, that keep their size when the sprite is drawn sliced.
  struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
  };

  std::string name;
  Bitmap bitmap;      // At most a page wide and high.
  Vec2 pivot{0.5f};   // As a share of the size, from the bottom left corner.
  float pixelsPerUnit = 1;
  Border border;
  int group = 0;      // Groups are packed in ascending order, each on as few pages as it can be.

  // Draws the picture as the attributes of its root say (content/art/README.md). Throws std::runtime_error
  // when one of them is malformed.
  static AtlasSprite FromSvg(std::string name, const Svg& svg);
};

}  // namespace magpie::bake
