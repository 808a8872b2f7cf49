// Hands out rectangles of one square page. It tracks every largest free rectangle and takes the one that a
// request fits most snugly.
#pragma once

#include <optional>
#include <vector>

#include "bake/pictures/bitmap.h"

namespace magpie::bake {

class PagePacker {
public:
  explicit PagePacker(int size) : _free{{0, 0, size, size}} {}

  // Gives nothing when there is no room.
  std::optional<PixelRect> Take(int width, int height);

private:
  void Occupy(const PixelRect& taken);

  std::vector<PixelRect> _free;
};

}  // namespace magpie::bake
