// A picture on its way into an atlas.
#pragma once

#include <string>

#include "bake/pictures/bitmap.h"
#include "engine/assets/sprite.h"

namespace magpie::bake {

class Svg;

struct AtlasSprite {
  std::string name;
  Bitmap bitmap;     // At most a page wide and high.
  Vec2 pivot{0.5f};  // As a share of the size, from the bottom left corner.
  float pixelsPerUnit = 100;
  Sprite::Border border;
  int group = 0;  // Groups are packed in ascending order, each on as few pages as it can be.

  // Draws the picture as the attributes of its root say (content/art/README.md). Throws std::runtime_error
  // when one of them is malformed.
  static AtlasSprite FromSvg(std::string name, const Svg& svg);
};

}  // namespace magpie::bake
