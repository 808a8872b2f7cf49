/*
 * Carries a rewarded request from ShowAds to its listener. The listener is set first with
 * SetViewAdsResult, because ShowAds may answer it at once. A reward, a failed display or a missing
 * advert empties and calls it, while closing the advert only reloads and reports.
 */
#include "services/ads/formats/ads_rewarded_manager.h"

#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/k_log.h"
#include "player_state/data_manager.h"
#include "services/ads/agents/app_lovin_rewarded_ads_agent.h"
#include "services/ads/logic_code.h"
#include "services/analytics/ad_format.h"
#include "services/analytics/firebase_tracker.h"

namespace magpie {

void AdsRewardedManager::InvokeListener(Listener& listener, int logicCode) {
  // Emptied before the call, so a listener set from inside the callback survives, and no result is
  // delivered twice.
  if (const Listener once = std::exchange(listener, nullptr)) Guarded([&] { once(logicCode); });
}

AdsRewardedManager::AdsRewardedManager() : AdsFormatManager(AdFormat::REWARDED, "[ADS] Load Rewarded ads") {
  agent = std::make_unique<AppLovinRewardedAdsAgent>(*this);
}

void AdsRewardedManager::ShowAds(std::string placement) {
  _placement = std::move(placement);
  FirebaseTracker::LogAdEligible(AdFormat::REWARDED, _placement);
  if (!agent->IsReadyAds()) {
    KLog::LogError("[ADS] Rewarded ads is not ready");
    InvokeListener(_viewAdsResult, LogicCode::ADS_REWARD_NOT_READY);
    return;
  }
  // Cleared for each advert shown; whichever of reward and close comes first reports the display.
  _isLogEventDisplay = false;
  agent->ShowAds(_placement);
}

void AdsRewardedManager::OnAdsDisplayFailed() {
  LoadAds();
  InvokeListener(_viewAdsResult, LogicCode::ADS_REWARD_DISPLAY_FAILED);
}

void AdsRewardedManager::OnAdsReceivedReward(AdsViewMessage message) {
  if (!std::exchange(_isLogEventDisplay, true)) ReportDisplayed(message.AdInfo, false);
  message.Placement = _placement;
  GameMessenger::Publish<MessageType::AdsView>(message);
  GameMessenger::Publish<MessageType::RewardAdsClaimed>(true);
  // Last, because the listener may request another advert and so overwrite the placement used
  // above.
  InvokeListener(_viewAdsResult, LogicCode::SUCCESS);
}

void AdsRewardedManager::OnAdsHidden(const AdInfo& info) {
  LoadAds();
  FirebaseTracker::LogAdClosed(AdFormat::REWARDED);
  // After a reward the flag is already true and nothing is sent; without one the display is logged
  // with skip 1.
  if (!std::exchange(_isLogEventDisplay, true)) ReportDisplayed(info, true);
}

void AdsRewardedManager::OnAdsPaid(double revenue) {
  Singleton::Of<DataManager>().Tracking.OnRewardedAdRevenue(revenue);
}

}  // namespace magpie
