// "atlas_area" and "atlas_home_level": the pictures of areas and levels under the names that the interface
// asks for, and those of content/art/home_level.
#pragma once

namespace magpie::bake {

class Job;

void WriteCardAtlases(Job& job);

}  // namespace magpie::bake
