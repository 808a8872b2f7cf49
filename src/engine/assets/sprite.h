// A picture of an atlas.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace magpie {

class Texture;

struct Sprite {
  // The margins, in pixels, that keep their size when the sprite is sliced.
  struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  std::string name;
  const Texture* texture = nullptr;
  // The texture's coordinates (0 to 1, from its top left) of the picture's bottom left and top right.
  Vec2 uvBottomLeft{0};
  Vec2 uvTopRight{0};
  // Pixels.
  Vec2 size{0};
  float pixelsPerUnit = 100;
  // As a share of the picture: (0, 0) is its bottom left and (1, 1) its top right.
  Vec2 pivot{0.5f};
  // A convex polygon around all that is not transparent, in the same shares. Empty means the whole picture.
  std::vector<Vec2> outline;
  Border border;
  // The margins, in pixels, in which the picture is at most half opaque, such as a shadow under it.
  Border faint;

  Vec2 Uv(Vec2 share) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * share; }
  // In scene units around the pivot.
  Rect Bounds() const { return {-pivot * size / pixelsPerUnit, (1.0f - pivot) * size / pixelsPerUnit}; }
};

}  // namespace magpie
