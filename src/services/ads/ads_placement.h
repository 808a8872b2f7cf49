// The names of the moments at which adverts are shown.
#pragma once

#include <string>

#include "foundation/constants/booster_type.h"

namespace magpie {

class AdsPlacement {
public:
  static constexpr const char* HOME_BANNER = "home_banner";
  static constexpr const char* GAMEPLAY = "gameplay";
  static constexpr const char* WIN = "win";
  static constexpr const char* HOME = "home";
  static constexpr const char* REPLAY = "replay";
  static constexpr const char* ADD_TIME_UP = "add_time_up";
  static constexpr const char* SHOP_DAILY_REWARD = "shop_daily_reward";
  static constexpr const char* BOOSTER_FIND = "booster_find";
  static constexpr const char* BOOSTER_COMPASS = "booster_compass";
  static constexpr const char* BOOSTER_MAGNET = "booster_magnet";

  // These three throw std::out_of_range for a booster without an item, or an unknown level type.
  static std::string GetPlacementByBoosterType(BoosterType boosterType);
  static std::string GetPlacementChallenge(int levelType);
  static std::string GetPlacementEvent(int levelType);

  static std::string GetPlacementEventDaily(int starNumber);
};

}  // namespace magpie
