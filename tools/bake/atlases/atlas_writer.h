// Writes a set of sprites as the game reads it.
#pragma once

#include <string_view>
#include <vector>

#include "bake/atlases/atlas_sprite.h"

namespace magpie::bake {

class Job;

// Writes "<key>.atlas" and "<key>.pixels". Throws BakeError for a sprite that is larger than a texture may
// be, and for a name used twice.
void WriteAtlas(Job& job, std::string_view key, const std::vector<AtlasSprite>& sprites);

}  // namespace magpie::bake
