// The hiding places that nobody has to write down.
#pragma once

namespace magpie::bake {

struct World;

// Adds spots behind and beside everything that stands on the ground and all over the open ground, and gives
// each spot without tags those of the surface under it.
void AddHidingPlaces(World& world);

}  // namespace magpie::bake
