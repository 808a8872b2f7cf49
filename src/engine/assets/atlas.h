// Sprites by name, with their textures.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"
#include "engine/assets/stored_texture.h"

namespace magpie {

class Atlas : public Asset {
public:
  static std::shared_ptr<Asset> Decode(const AssetFile& file);

  explicit Atlas(const std::filesystem::path& pixels) : _pixels(pixels) {}

  // Null for a name that the atlas does not hold.
  const Sprite* GetSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
  }

private:
  StoredTexture::File _pixels;
  std::deque<StoredTexture> _textures;
  std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace magpie
