// What this build is called by the advert service. The values are deployment settings; never log them.
#pragma once

#include <string>

#include "engine/ports/deployment.h"
#include "engine/ports/port.h"

namespace magpie {

class AdsConfig {
public:
  // What analytics calls the advert service.
  static constexpr const char* PLATFORM = "applovin";
  // Which of the deployment settings holds its key.
  static constexpr auto APP_LOVIN_KEY = &Deployment::AdvertSdkKey;

  static const std::string& GetAppLovinKey() { return Port<Deployment>().*APP_LOVIN_KEY; }
  static const std::string& GetAppLovinInterAdsId() { return Port<Deployment>().InterstitialUnitId; }
  static const std::string& GetAppLovinRewardedAdsId() { return Port<Deployment>().RewardedUnitId; }
  static const std::string& GetAppLovinBannerAdsId() { return Port<Deployment>().BannerUnitId; }
};

}  // namespace magpie
