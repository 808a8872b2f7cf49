// Connects the advert service's rewarded adverts to their manager, which must outlive the service's
// callbacks.
#pragma once

#include "services/ads/agents/full_screen_ads_agent.h"

namespace magpie {

class AdsRewardedManager;

class AppLovinRewardedAdsAgent final : public FullScreenAdsAgent {
public:
  explicit AppLovinRewardedAdsAgent(AdsRewardedManager& manager);
};

}  // namespace magpie
