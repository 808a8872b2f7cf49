// What something was spent on, as analytics is told.
#pragma once

namespace magpie {

struct SpendSource {
  static constexpr const char* SHOP = "shop";
  static constexpr const char* MINI_SHOP = "mini_shop";
  static constexpr const char* USE_BOOSTER = "use_booster";
  static constexpr const char* EXCHANGE = "exchange";
  static constexpr const char* REWARDED_ADS = "rewarded_ads";
  static constexpr const char* IAP = "raw_pack";
};

}  // namespace magpie
