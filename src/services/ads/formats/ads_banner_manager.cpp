/*
 * Shows the banner when a load succeeds and schedules another load when one fails. A removed
 * banner is hidden at once, and later load results leave it hidden until the removed flag is
 * cleared.
 */
#include "services/ads/formats/ads_banner_manager.h"

#include "foundation/utils/k_log.h"
#include "services/ads/ads_config.h"
#include "services/ads/ads_placement.h"
#include "services/ads/agents/app_lovin_banner_ads_agent.h"
#include "services/analytics/ad_format.h"
#include "services/analytics/firebase_tracker.h"

namespace magpie {

AdsBannerManager::AdsBannerManager()
    : RemovableAdsManager(AdFormat::BANNER, "[ADS] Load Applovin Banner Ads") {
  agent = std::make_unique<AppLovinBannerAdsAgent>(*this);
}

void AdsBannerManager::RemoveAds() {
  RemovableAdsManager::RemoveAds();
  // The base call may have found no purchase, and then the banner must stay.
  if (!IsRemovedAds()) return;
  KLog::Log("[ADS] Hide Applovin Banner Ads");
  agent->HideAds();
}

void AdsBannerManager::OnApplovinAdsLoadSuccess() {
  KLog::Log("[ADS] On Applovin Banner Ads Load Success");
  if (IsRemovedAds()) return;
  KLog::Log("[ADS] Show Applovin Banner Ads");
  agent->ShowAds(AdsPlacement::HOME_BANNER);
  // The success callback brings no advert details here, so network and placement are sent as
  // nulls.
  FirebaseTracker::LogAdDisplayed(AdFormat::BANNER, AdsConfig::PLATFORM, std::nullopt, std::nullopt, 0);
}

void AdsBannerManager::OnApplovinAdsLoadFailed(const AdError& error) {
  KLog::Log("[ADS] On Applovin Banner Ads Load Failed");
  RetryLoad(error).Forget();
}

}  // namespace magpie
