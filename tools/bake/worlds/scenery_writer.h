// Writes what the game needs to draw a world.
#pragma once

#include <string>

namespace magpie::bake {

class Job;
struct World;

// The key of a world's scenery asset.
std::string SceneryKey(int world);

// Writes the scenery and its atlas, and gives the number of the atlas's pages. More than a world may have is
// reported to the job.
int WriteScenery(Job& job, const World& world);

}  // namespace magpie::bake
