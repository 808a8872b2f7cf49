// Decides when a story or match level is interrupted by an interstitial. A countdown makes one due, and it is
// offered only when a found object lands, never in the middle of a search. It lives as long as its screen, so
// every level begins with the wait for the first advert.
//
//   disarmed -> counting -> due -> offered -> counting (when a re-arm finds the wait in force elapsed)
#pragma once

#include "engine/core/date_time.h"

namespace magpie {

class InterstitialPacing {
public:
  // Takes the waits from the remote configuration.
  InterstitialPacing();

  // Play starts or goes on.
  void Arm();
  void UpdateTimeTriggerAds();
  // A found object has landed. True, once for each countdown, when an advert is to be offered now.
  bool TakeDueAdvert();

  // Of an interstitial of any placement.
  void OnShowAdsSuccess();
  void OnShowAdsFailed();
  void OnHideAds();
  void OnRewardedAdClaimed();

private:
  void GetAdIntervalFromRemoteConfig();
  void SetupIntervalShowAds();
  void Rearm(int interval);
  void Restart();

  // Seconds.
  int _intervalBetweenAds = 0;
  int _intervalFirstAds = 0;
  int _intervalShowAds = 0;
  bool _resetInterAfterRewardAd = false;

  DateTime _startTimeToShowAds;
  bool _countdownAds = false;
  bool _isTriggerAds = false;
  bool _isShowActivityAds = false;
  bool _isShowedFirstAds = false;
};

}  // namespace magpie
