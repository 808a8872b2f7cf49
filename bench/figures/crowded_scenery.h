// A world with much more scenery than it was baked with, none of which the camera can see.
#pragma once

namespace magpie::bench {

// From the world's next load on, that many copies of it lie beside it.
void AddSceneryOutOfView(int world, int copies);

}  // namespace magpie::bench
