// Reads a world from its files; content/worlds/README.md describes them.
#pragma once

#include <string>
#include <vector>

#include "bake/worlds/world.h"

namespace magpie::bake {

class PictureLibrary;

// The numbers of the worlds among the files of content/worlds.
std::vector<int> WorldIds(const std::vector<std::string>& files);

// An element with a fault is reported to the job and left out, so that the rest can still be looked at.
// Throws BakeError only when the world's own file cannot be used at all.
World ReadWorld(Job& job, PictureLibrary& pictures, int id);

}  // namespace magpie::bake
