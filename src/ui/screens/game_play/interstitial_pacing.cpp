/*
 * Runs the countdown between interstitials from a start time, a wait and a few flags.
 * UpdateTimeTriggerAds marks an advert as due, TakeDueAdvert hands it out once, and only Restart
 * clears both marks. The advert events choose the next wait and pass it to Rearm.
 */
#include "ui/screens/game_play/interstitial_pacing.h"

#include <utility>

#include "foundation/instances/singleton.h"
#include "foundation/utils/k_log.h"
#include "player_state/time_manager.h"
#include "services/remote_config/remote_config_manager.h"

namespace magpie {
namespace {

constexpr int INTERVAL_SHOW_AD_FAILED = 30;

DateTime Now() {
  return Singleton::Of<TimeManager>().Time();
}

}  // namespace

// The old start makes the first re-arm begin the countdown.
InterstitialPacing::InterstitialPacing() : _startTimeToShowAds(OneDayAgo()) {
  GetAdIntervalFromRemoteConfig();
}

void InterstitialPacing::GetAdIntervalFromRemoteConfig() {
  auto& remoteConfig = Singleton::Of<RemoteConfigManager>();
  _intervalBetweenAds = remoteConfig.GetDelayInterAdInterval();
  _intervalFirstAds = remoteConfig.GetDelayFirstInterAdInterval();
  _resetInterAfterRewardAd = remoteConfig.GetResetInterAfterRewardAd();
}

void InterstitialPacing::Arm() {
  _countdownAds = true;
  SetupIntervalShowAds();
}

void InterstitialPacing::UpdateTimeTriggerAds() {
  if (!_countdownAds || _isTriggerAds) return;
  _isTriggerAds = Singleton::Of<TimeManager>().GetCountDownTime(_startTimeToShowAds, _intervalShowAds) <= 0;
}

bool InterstitialPacing::TakeDueAdvert() {
  // The exchange runs only when an advert is due, so asking too early doesn't use up the offer.
  return _isTriggerAds && !std::exchange(_isShowActivityAds, true);
}

void InterstitialPacing::OnShowAdsSuccess() {
  KLog::Log("[Gameplay Ads] On show ads success");
  // Set before the wait is chosen, so that the longer-term interval applies from here on.
  _isShowedFirstAds = true;
  SetupIntervalShowAds();
}

void InterstitialPacing::OnShowAdsFailed() {
  KLog::Log("[Gameplay Ads] On show ads failed");
  // Nothing more will be heard of a failed offer, however young its countdown is.
  if (_isShowActivityAds) Restart();
  // After a restart this is a full 30 seconds. Otherwise a countdown 10 seconds old goes on and
  // has 20 left.
  Rearm(INTERVAL_SHOW_AD_FAILED);
}

void InterstitialPacing::OnHideAds() {
  KLog::Log("[Gameplay Ads] On hide ads");
  SetupIntervalShowAds();
}

void InterstitialPacing::OnRewardedAdClaimed() {
  // Only the start moves; an advert already marked as due stays due.
  if (_resetInterAfterRewardAd) _startTimeToShowAds = Now();
}

void InterstitialPacing::SetupIntervalShowAds() {
  Rearm(_isShowedFirstAds ? _intervalBetweenAds : _intervalFirstAds);
}

void InterstitialPacing::Rearm(int interval) {
  _intervalShowAds = interval;
  // With a wait of 60, a start 80 seconds ago begins anew, while one 20 seconds ago keeps its
  // progress and has 40 left.
  if (_startTimeToShowAds + std::chrono::seconds(interval) < Now()) Restart();
}

void InterstitialPacing::Restart() {
  _startTimeToShowAds = Now();
  _isShowActivityAds = false;
  _isTriggerAds = false;
}

}  // namespace magpie
