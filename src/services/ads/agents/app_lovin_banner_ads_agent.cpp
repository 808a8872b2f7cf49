/*
 * Drives the banner through the advert port. The constructor wires the service's callbacks to the
 * manager and creates the banner; the other methods act on it by the same id.
 */
#include "services/ads/agents/app_lovin_banner_ads_agent.h"

#include <utility>

#include "services/ads/ads_config.h"
#include "services/ads/formats/ads_banner_manager.h"
#include "services/analytics/firebase_tracker.h"

namespace magpie {

AppLovinBannerAdsAgent::AppLovinBannerAdsAgent(AdsBannerManager& manager)
    : _adsId(AdsConfig::GetAppLovinBannerAdsId()) {
  Adverts::Callbacks on;
  on.Loaded = [&manager](const AdInfo&) { manager.OnApplovinAdsLoadSuccess(); };
  on.LoadFailed = [&manager](const AdError& error) { manager.OnApplovinAdsLoadFailed(error); };
  on.Clicked = [&manager](const AdInfo& info) { manager.OnAdsClicked(info); };
  // Revenue goes straight to analytics, without passing through the manager.
  on.RevenuePaid = FirebaseTracker::LogAdImpression;

  Adverts& service = Port<Adverts>();
  // Registered before the banner is created, so that a first load result already finds its
  // handlers.
  service.SetCallbacks(Adverts::Format::Banner, std::move(on));
  service.CreateBanner(_adsId);
  service.SetBannerBackgroundColor(_adsId, _bannerBackgroundColor);
}

void AppLovinBannerAdsAgent::LoadAds() {
  Port<Adverts>().StartBannerAutoRefresh(_adsId);
}

void AppLovinBannerAdsAgent::ShowAds(const std::string& /*placement*/) {
  Port<Adverts>().ShowBanner(_adsId);
}

void AppLovinBannerAdsAgent::HideAds() {
  Port<Adverts>().HideBanner(_adsId);
}

}  // namespace magpie
