// Paints any part of a world into a bitmap, as the game would show it: for card pictures and previews.
#pragma once

#include <span>

#include "bake/worlds/world.h"

namespace magpie::bake {

// `more` are drawn among the world's own props, by their depth.
Bitmap PaintWorld(Job& job, const World& world, const Rect& view, float pixelsPerUnit,
                  std::span<const Prop> more = {});

// A rectangle of that size, as near to being centred on `focus` as it can be inside `limits`.
Rect ViewAround(Vec2 focus, Vec2 size, const Rect& limits);

}  // namespace magpie::bake
