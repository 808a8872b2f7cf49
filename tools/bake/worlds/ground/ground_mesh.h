// Turns the coats of the ground into meshes. The opaque ones are cut to what shows of them, so that every
// pixel is painted once and without blending; then come the tints, and a fringe a pixel wide that softens
// each outline.
#pragma once

#include "engine/scene/scenery_data.h"

namespace magpie::bake {

class Ground;
class Occlusion;
class WorldTextures;

// Appends the pieces, all with that sorting order, without the triangles that are hidden: once for close
// views and once, with fewer corners, for wide ones.
void AddGroundMeshes(const Ground& ground, const WorldTextures& textures, const Occlusion& occlusion,
                     int sortingOrder, SceneryData& scenery);

}  // namespace magpie::bake
