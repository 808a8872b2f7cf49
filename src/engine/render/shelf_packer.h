// Finds room for rectangles in a square, as they come: side by side on shelves of a few heights. Room is only
// given back all at once.
#pragma once

#include <vector>

#include "engine/render/pixel_area.h"

namespace magpie {

class ShelfPacker {
public:
  // After this, nothing allocates.
  explicit ShelfPacker(int side);

  // Sets the position of the area; false when there is no room for its size.
  bool Place(PixelArea& area);
  void Clear() { _shelves.clear(); }

private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int usedWidth = 0;
  };

  int _side;
  std::vector<Shelf> _shelves;
};

}  // namespace magpie
