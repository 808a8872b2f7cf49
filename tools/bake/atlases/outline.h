// The shape that a sprite is drawn with, so that its empty corners cost no fill rate.
#pragma once

#include <vector>

#include "bake/pictures/bitmap.h"
#include "engine/core/math.h"

namespace magpie::bake {

// A convex polygon of up to 8 points around all that is visible, with some room for filtering but inside the
// bitmap: counter-clockwise, in pixels from the bottom left corner. Empty when it would save next to nothing.
std::vector<Vec2> TightOutline(const Bitmap& bitmap);

}  // namespace magpie::bake
