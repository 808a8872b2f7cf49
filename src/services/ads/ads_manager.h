// The game's one way to adverts. It starts the advert service, keeps a banner on screen and both full-screen
// formats loaded, and switches banner and interstitials off while the player owns remove-ads. Until the
// service has initialised, no advert is ready.
#pragma once

#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "foundation/messaging/subscription.h"
#include "services/ads/ads_placement.h"
#include "services/ads/logic_code.h"

namespace magpie {

class AdsBannerManager;
class AdsInterstitialManager;
class AdsRewardedManager;

class AdsManager {
public:
  // Publishes AdsInitSuccess when the service has finished starting, successfully or not.
  void Init();

  // The callback is given a LogicCode at most once: within this call when nothing is ready, never when the
  // advert is closed before its reward or a later request replaces it. It can come after the caller has been
  // destroyed, so capture a Handle.
  void ShowRewardedAds(std::string placement, std::function<void(int)> viewAdsResult);

  // One is loaded, they are not switched off, and the last was asked for at least 90 s ago.
  bool IsReadyInterstitialAd() const;
  // Logs an error instead when none is ready.
  void ShowInterstitialAds(std::string placement);

private:
  void OnSdkInitialized(bool success);
  void OnPurchaseRemoveAds(bool isRemoved);

  // Null until the service has initialised.
  AdsInterstitialManager* _adsInterstitialManager = nullptr;
  AdsRewardedManager* _adsRewardedManager = nullptr;
  AdsBannerManager* _adsBannerManager = nullptr;
  DateTime _lastShowInterstitialAd;
  ISubscription _onPurchaseRemoveAds;
};

}  // namespace magpie
