// A rectangle of whole pixels, from the top left.
#pragma once

namespace magpie {

struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

}  // namespace magpie
