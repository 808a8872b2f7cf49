// Writes what the game needs to draw a world.
#pragma once

#include <string>

namespace magpie::bake {

class Job;
struct World;

// The key of a world's scenery asset.
std::string SceneryKey(int world);

// Writes the scenery and its atlas.
void WriteScenery(Job& job, const World& world);

}  // namespace magpie::bake
