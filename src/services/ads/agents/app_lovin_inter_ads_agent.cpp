/*
 * Translates the advert service's interstitial callbacks into calls on the manager, and hands them
 * with the interstitial id to the shared base class, which does the loading and showing.
 */
#include "services/ads/agents/app_lovin_inter_ads_agent.h"

#include "services/ads/ads_config.h"
#include "services/ads/formats/ads_interstitial_manager.h"
#include "services/analytics/ad_format.h"
#include "services/analytics/firebase_tracker.h"

namespace magpie {
namespace {

Adverts::Callbacks CallbacksTo(AdsInterstitialManager& manager) {
  Adverts::Callbacks on;
  on.Loaded = [&manager](const AdInfo&) { manager.OnAdsLoaded(); };
  on.LoadFailed = [&manager](const AdError& error) { manager.OnAdsLoadFailed(error); };
  on.Displayed = [&manager](const AdInfo& info) {
    // The placement stays empty here; the manager puts in the one it was asked to show.
    manager.OnAdsDisplayed({{}, AdFormat::INTERSTITIAL, 0, info});
  };
  on.DisplayFailed = [&manager](const AdError&) { manager.OnAdsDisplayFailed(); };
  on.Clicked = [&manager](const AdInfo& info) { manager.OnAdsClick(info); };
  on.Hidden = [&manager](const AdInfo&) { manager.OnAdsHidden(); };
  on.RevenuePaid = [](const AdInfo& info) {
    AdsInterstitialManager::OnAdsPaid(info.Revenue);
    FirebaseTracker::LogAdImpression(info);
  };
  return on;
}

}  // namespace

// The manager is still in its own constructor at this point, so it is only captured, not called.
AppLovinInterAdsAgent::AppLovinInterAdsAgent(AdsInterstitialManager& manager)
    : FullScreenAdsAgent(Adverts::Format::Interstitial, AdsConfig::GetAppLovinInterAdsId(),
                         CallbacksTo(manager)) {}

}  // namespace magpie
