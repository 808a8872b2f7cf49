// Connects the advert service's interstitials to their manager, which must outlive the service's callbacks.
#pragma once

#include "services/ads/agents/full_screen_ads_agent.h"

namespace magpie {

class AdsInterstitialManager;

class AppLovinInterAdsAgent final : public FullScreenAdsAgent {
public:
  explicit AppLovinInterAdsAgent(AdsInterstitialManager& manager);
};

}  // namespace magpie
