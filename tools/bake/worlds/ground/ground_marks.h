// Tufts, ripples and the like: the small marks that keep plain ground from looking empty.
#pragma once

namespace magpie::bake {

struct World;

// Strews each coat's marks evenly over the parts of it that show.
void AddGroundMarks(World& world);

}  // namespace magpie::bake
