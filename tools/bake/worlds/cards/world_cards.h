// The pictures of a world that the interface shows.
#pragma once

#include "bake/worlds/world.h"

namespace magpie::bake {

// For a level's card: a wide strip round the point.
Bitmap PaintLevelCard(Job& job, const World& world, Vec2 focus);
// For the dialog that announces an area.
Bitmap PaintAreaCard(Job& job, const World& world, int area);

}  // namespace magpie::bake
