/*
 * Routes the service's rewarded callbacks to the manager. Loaded and Displayed have no handler:
 * the manager reports a display when the reward arrives or the advert is hidden.
 */
#include "services/ads/agents/app_lovin_rewarded_ads_agent.h"

#include "services/ads/ads_config.h"
#include "services/ads/formats/ads_rewarded_manager.h"
#include "services/analytics/ad_format.h"
#include "services/analytics/firebase_tracker.h"

namespace magpie {
namespace {

Adverts::Callbacks CallbacksTo(AdsRewardedManager& manager) {
  Adverts::Callbacks on;
  on.LoadFailed = [&manager](const AdError& error) { manager.OnAdsLoadFailed(error); };
  on.DisplayFailed = [&manager](const AdError&) { manager.OnAdsDisplayFailed(); };
  on.Clicked = [&manager](const AdInfo& info) { manager.OnAdsClicked(info); };
  on.Hidden = [&manager](const AdInfo& info) { manager.OnAdsHidden(info); };
  on.RewardReceived = [&manager](const AdInfo& info) {
    // Revenue is copied from the advert's info, so subscribers to AdsView get the amount with the
    // reward.
    manager.OnAdsReceivedReward({{}, AdFormat::REWARDED, info.Revenue, info});
  };
  on.RevenuePaid = [](const AdInfo& info) {
    // Static, so a payment needs no manager and the lambda captures nothing.
    AdsRewardedManager::OnAdsPaid(info.Revenue);
    FirebaseTracker::LogAdImpression(info);
  };
  return on;
}

}  // namespace

AppLovinRewardedAdsAgent::AppLovinRewardedAdsAgent(AdsRewardedManager& manager)
    : FullScreenAdsAgent(Adverts::Format::Rewarded, AdsConfig::GetAppLovinRewardedAdsId(),
                         CallbacksTo(manager)) {}

}  // namespace magpie
