/*
 * Runs an interstitial from request to close. ShowAds stores the placement, the service's
 * callbacks then report the display to the bus and analytics, and both closing and a failed
 * display ask for the next load. A failed load is tried again after a delay.
 */
#include "services/ads/formats/ads_interstitial_manager.h"

#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/k_log.h"
#include "player_state/data_manager.h"
#include "services/ads/agents/app_lovin_inter_ads_agent.h"
#include "services/analytics/ad_format.h"
#include "services/analytics/firebase_tracker.h"

namespace magpie {

AdsInterstitialManager::AdsInterstitialManager()
    : RemovableAdsManager(AdFormat::INTERSTITIAL, "[ADS] Load Interstitial ads") {
  agent = std::make_unique<AppLovinInterAdsAgent>(*this);
}

void AdsInterstitialManager::ShowAds(std::string placement) {
  // Remove-ads ends the request here, without an event or a message.
  if (IsRemovedAds()) return;
  _placement = std::move(placement);
  // Logged before the readiness check, so requests that find nothing loaded are counted too.
  FirebaseTracker::LogAdEligible(AdFormat::INTERSTITIAL, _placement);
  if (IsAvailable()) agent->ShowAds(_placement);
}

void AdsInterstitialManager::OnAdsLoaded() const {
  KLog::Log("[ADS] Interstitial ad loads successed");
  if (agent->IsReadyAds()) KLog::Log("[ADS] Interstitial ad is available");
}

void AdsInterstitialManager::OnAdsLoadFailed(const AdError& error) {
  KLog::Log("[ADS] Interstitial ad loads failed");
  RetryLoad(error).Forget();
}

void AdsInterstitialManager::OnAdsDisplayed(AdsViewMessage message) const {
  KLog::Log("[ADS] Interstitial ad is displayed");
  GameMessenger::Publish<MessageType::OnInterstitialShowSuccess>(true);
  ReportDisplayed(message.AdInfo, false);
  // The agent left the placement empty; subscribers get the name given to ShowAds.
  message.Placement = _placement;
  GameMessenger::Publish<MessageType::AdsView>(message);
}

void AdsInterstitialManager::OnAdsDisplayFailed() {
  KLog::Log("[ADS] Interstitial ad displays failed");
  LoadAds();
  GameMessenger::Publish<MessageType::OnInterstitialShowFailed>(true);
}

void AdsInterstitialManager::OnAdsHidden() {
  KLog::Log("[ADS] Interstitial ad is hidden");
  // Comes first, so subscribers that react to the close find the next load already asked for.
  LoadAds();
  GameMessenger::Publish<MessageType::OnInterstitialHide>(true);
  FirebaseTracker::LogAdClosed(AdFormat::INTERSTITIAL);
}

void AdsInterstitialManager::OnAdsPaid(double revenue) {
  Singleton::Of<DataManager>().Tracking.OnIntersAdRevenue(revenue);
}

}  // namespace magpie
