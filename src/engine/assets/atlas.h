// Sprites by name, with the pages that they lie on.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"

namespace magpie {

class Atlas : public Asset {
public:
  static std::shared_ptr<Asset> Decode(const AssetFile& file);

  // Null for a name that the atlas does not hold.
  const Sprite* GetSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
  }
  const std::vector<std::shared_ptr<Texture>>& Pages() const { return _pages; }

  void OnLoaded() override;

private:
  std::vector<std::shared_ptr<Texture>> _pages;
  std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace magpie
