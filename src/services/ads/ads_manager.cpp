/*
 * Starts the advert service and passes requests on to the managers of the three formats. Init
 * subscribes to purchases and starts the service, whose callback, OnSdkInitialized, fills in the
 * format pointers and begins loading. Until then the pointers are null: a rewarded request is
 * answered as not ready, an interstitial is refused, and a purchase message has no effect.
 */
#include "services/ads/ads_manager.h"

#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/k_log.h"
#include "player_state/data_manager.h"
#include "player_state/time_manager.h"
#include "services/ads/ads_config.h"
#include "services/ads/ads_policy_manager.h"
#include "services/ads/formats/ads_banner_manager.h"
#include "services/ads/formats/ads_interstitial_manager.h"
#include "services/ads/formats/ads_rewarded_manager.h"

namespace magpie {
namespace {

constexpr std::chrono::seconds INTERSTITIAL_GAP{90};

}  // namespace

void AdsManager::Init() {
  Log::Info("[ADS] Init");
  _onPurchaseRemoveAds = GameMessenger::Scope<MessageType::OnPurchaseRemoveAdsSubscription>().Subscribe(
      [this](bool isRemoved) { OnPurchaseRemoveAds(isRemoved); });
  // A day back, so the gap does not hold up the first interstitial.
  _lastShowInterstitialAd = Singleton::Of<TimeManager>().Time() - std::chrono::days(1);
  AdsPolicyManager::Setup();

  Adverts& service = Port<Adverts>();
  service.SetVerboseLogging(false);
  service.SetSdkKey(AdsConfig::GetAppLovinKey());
  service.Initialize({AdsConfig::GetAppLovinInterAdsId(), AdsConfig::GetAppLovinRewardedAdsId(),
                      AdsConfig::GetAppLovinBannerAdsId()},
                     [this](bool success) { OnSdkInitialized(success); });
}

void AdsManager::ShowRewardedAds(std::string placement, std::function<void(int)> viewAdsResult) {
  if (!_adsRewardedManager) {
    // The caller gets its result through the listener, so it must be told here too.
    AdsRewardedManager::InvokeListener(viewAdsResult, LogicCode::ADS_REWARD_NOT_READY);
    return;
  }
  // The listener goes in before the advert is shown, so that a result has somewhere to go.
  _adsRewardedManager->SetViewAdsResult(std::move(viewAdsResult));
  _adsRewardedManager->ShowAds(std::move(placement));
}

bool AdsManager::IsReadyInterstitialAd() const {
  return _adsInterstitialManager && _adsInterstitialManager->IsAvailable() &&
         Singleton::Of<TimeManager>().Time() >= _lastShowInterstitialAd + INTERSTITIAL_GAP;
}

void AdsManager::ShowInterstitialAds(std::string placement) {
  if (!IsReadyInterstitialAd()) {
    Log::Error("[ADS] Interstitial Ads not Ready");
    return;
  }
  _adsInterstitialManager->ShowAds(std::move(placement));
  // The gap runs from the moment the advert is requested, and a refused request does not restart
  // it.
  _lastShowInterstitialAd = Singleton::Of<TimeManager>().Time();
}

void AdsManager::OnSdkInitialized(bool success) {
  KLog::Log("[ADS] Initialized Max Sdk {0}", success ? "True" : "False");
  _adsInterstitialManager = &Singleton::Of<AdsInterstitialManager>();
  _adsRewardedManager = &Singleton::Of<AdsRewardedManager>();
  _adsBannerManager = &Singleton::Of<AdsBannerManager>();
  // Catches up with purchases made or restored before the pointers were set, when messages were
  // ignored. It must follow the three assignments, and it comes before loading so that the formats
  // know first whether they are removed.
  OnPurchaseRemoveAds(Singleton::Of<DataManager>().Purchase.PurchasedRemoveAds);

  _adsRewardedManager->LoadAds();
  _adsInterstitialManager->LoadAds();
  _adsBannerManager->LoadAds();
  GameMessenger::Publish<MessageType::AdsInitSuccess>(true);
}

void AdsManager::OnPurchaseRemoveAds(bool isRemoved) {
  // One check covers both formats, because OnSdkInitialized sets the banner pointer last. Rewarded
  // adverts are not touched by the purchase.
  if (!_adsBannerManager) return;
  if (isRemoved) {
    _adsBannerManager->RemoveAds();
    _adsInterstitialManager->RemoveAds();
  } else {
    _adsBannerManager->RestoreAds();
    _adsInterstitialManager->RestoreAds();
  }
}

}  // namespace magpie
