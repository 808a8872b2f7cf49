// Where a gain came from, as analytics is told.
#pragma once

namespace magpie {

struct EarnSource {
  static constexpr const char* SHOP = "shop";
  static constexpr const char* GAMEPLAY = "gameplay";
  static constexpr const char* LIKE_FACEBOOK = "like_facebook";
  static constexpr const char* MINI_SHOP = "mini_shop";
  static constexpr const char* EXCHANGE = "exchange";
  static constexpr const char* REWARDED_ADS = "rewarded_ads";
  static constexpr const char* IAP = "raw_pack";
};

}  // namespace magpie
