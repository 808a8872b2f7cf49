// Which parts of a world its pictures hide completely, at every zoom. What lies there need not be drawn.
#pragma once

#include <vector>

#include "bake/pictures/bitmap.h"
#include "engine/core/math.h"

namespace magpie::bake {

// Where a picture lets nothing through, in blocks of a few pixels.
class Opacity {
public:
  Opacity() = default;
  // The bitmap shows that rectangle of the picture's own space.
  Opacity(const Bitmap& bitmap, const Rect& rect);

  const Rect& Bounds() const { return _rect; }
  bool IsOpaque(const Rect& part) const;

private:
  Rect _rect;
  Vec2 _blocksPerUnit{0};
  int _columns = 0;
  std::vector<bool> _isOpaque;  // Row by row, from the top.
};

class Occlusion {
public:
  Occlusion();

  // Add the pictures from the front to the back, asking about each before it is added.
  void Add(const Opacity& picture, const Affine& toWorld);
  bool Hides(const Rect& part) const;

private:
  // Stops at the first cell for which visit(index, rect) is false, and tells whether there was none.
  template <class Visit>
  bool AllCells(const Rect& part, Visit visit) const;

  Rect _rect;
  int _columns;
  std::vector<bool> _isHidden;
};

}  // namespace magpie::bake
