// Packs sprites into the pages of an atlas.
#pragma once

#include <string_view>
#include <vector>

#include "bake/atlases/atlas_sprite.h"
#include "engine/assets/texture.h"

namespace magpie::bake {

class Job;

constexpr int PAGE_SIZE = Texture::SIZE;

// Writes "<key>.atlas" and its pages "<key>.<n>.png", and gives the number of pages. The order of the sprites
// makes no difference. Throws BakeError for a sprite that is larger than a page and for a name used twice.
int WriteAtlas(Job& job, std::string_view key, const std::vector<AtlasSprite>& sprites);

// How many pages WriteAtlas would make. No sprite may be larger than a page.
int CountPages(const std::vector<AtlasSprite>& sprites);

}  // namespace magpie::bake
