// Tables reserved for level settings that are steered remotely. They have no columns, and nothing loads them.
#pragma once

#include <string_view>

#include "engine/assets/asset.h"

namespace magpie {

struct LevelRemoteConfigData : Asset {
  static constexpr std::string_view ASSET_KEY = "Game.Scripts.Csv.LevelRemoteConfigData";
};

struct LevelDesignRemoteConfigData : Asset {
  static constexpr std::string_view ASSET_KEY = "Game.Scripts.Csv.LevelDesignRemoteConfigData";
};

}  // namespace magpie
