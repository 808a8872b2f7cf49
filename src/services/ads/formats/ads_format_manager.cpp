/*
 * Loads through the format's agent, logs each request, and turns a failure into a delayed new
 * request.
 */
#include "services/ads/formats/ads_format_manager.h"

#include "engine/core/wait.h"
#include "foundation/utils/k_log.h"
#include "services/ads/ads_config.h"
#include "services/analytics/firebase_tracker.h"

namespace magpie {
namespace {

constexpr auto RETRY_DELAY = 5s;

}  // namespace

void AdsFormatManager::LoadAds() {
  if (agent->IsReadyAds()) return;
  KLog::Log(_loadLine);
  agent->LoadAds();
  FirebaseTracker::LogAdCalled(_format);
}

void AdsFormatManager::ReportClicked(const AdInfo& info) const {
  FirebaseTracker::LogAdClicked(_format, AdsConfig::PLATFORM, info.NetworkName);
}

// Takes the error by value, because the callback's reference may be gone after the wait.
Task<> AdsFormatManager::RetryLoad(AdError error) {
  co_await Delay(RETRY_DELAY);
  LoadAds();
  // Reported after the wait, so the new ad_called event can precede the failure that led to it.
  FirebaseTracker::LogAdLoadFailed(_format, AdsConfig::PLATFORM, error.Message);
}

void AdsFormatManager::ReportDisplayed(const AdInfo& info, bool wasSkipped) const {
  FirebaseTracker::LogAdDisplayed(_format, AdsConfig::PLATFORM, info.NetworkName, info.Placement,
                                  wasSkipped ? 1 : 0);
}

}  // namespace magpie
