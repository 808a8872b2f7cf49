// A picture's detail levels, in the form that StoredTexture describes.
#pragma once

#include <array>
#include <string>

#include "bake/pictures/bitmap.h"
#include "engine/assets/texture.h"

namespace magpie::bake {

using StoredLevels = std::array<std::string, Texture::DETAIL_LEVELS>;

StoredLevels StoreLevels(const Bitmap& bitmap);

}  // namespace magpie::bake
