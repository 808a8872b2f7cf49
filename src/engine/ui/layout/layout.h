// Runs the layout groups and size fitters whose input has changed, once a frame before drawing: first all the
// widths, then the heights, which may depend on them. A frame in which nothing changed costs nothing.
#pragma once

#include "engine/ui/canvas/geometry.h"

namespace magpie {

class RectTransform;

class Layout {
public:
  // Notes that the rectangle's size, preferred size or children have changed.
  static void Invalidate(RectTransform& rect);
  // Brings every rectangle up to date. Game code calls it only to read a size in the frame of a change.
  static void Flush();

  // The size that a group reserves for the rectangle: what its fitter would make it, or else what it is.
  static float SizeOf(RectTransform& rect, Axis axis);
};

}  // namespace magpie
