// What analytics calls the three formats of advert.
#pragma once

namespace magpie {

struct AdFormat {
  static constexpr const char* BANNER = "banner";
  static constexpr const char* INTERSTITIAL = "interstitial";
  static constexpr const char* REWARDED = "rewarded";
};

}  // namespace magpie
