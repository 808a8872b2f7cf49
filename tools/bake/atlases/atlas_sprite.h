// A picture on its way into an atlas.
#pragma once

#include <string>
#include <vector>

#include "bake/pictures/bitmap.h"
#include "engine/assets/sprite.h"

namespace magpie::bake {

class Svg;

struct AtlasSprite {
  std::string name;
  Bitmap bitmap;     // Its sides are at most Texture::LONGEST_SIDE.
  Vec2 pivot{0.5f};  // As a share of the size, from the bottom left corner.
  float pixelsPerUnit = 100;
  Sprite::Border border;

  // Further names of the same sprite.
  std::vector<std::string> aliases;
  // Pixels round the bitmap's edge that are not part of the sprite, but are there for the filter to read.
  int margin = 0;

  // The sprite's own part of the bitmap.
  PixelRect Shown() const { return PixelRect{0, 0, bitmap.Width(), bitmap.Height()}.Grown(-margin); }
  // In scene units around the pivot.
  Rect Bounds() const {
    const Vec2 size = Vec2(Shown().width, Shown().height) / pixelsPerUnit;
    return {-pivot * size, (1.0f - pivot) * size};
  }

  // Draws the picture as the attributes of its root say (content/art/README.md). Throws std::runtime_error
  // when one of them is malformed.
  static AtlasSprite FromSvg(std::string name, const Svg& svg);
};

}  // namespace magpie::bake
