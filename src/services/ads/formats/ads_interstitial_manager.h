// Keeps an interstitial loaded, shows it, and tells the bus and analytics what became of it.
#pragma once

#include <string>

#include "services/ads/ads_view_message.h"
#include "services/ads/formats/removable_ads_manager.h"

namespace magpie {

class AdsInterstitialManager final : public RemovableAdsManager {
public:
  AdsInterstitialManager();

  // Loaded, and not switched off.
  bool IsAvailable() const { return !IsRemovedAds() && agent->IsReadyAds(); }
  void ShowAds(std::string placement);

  void OnAdsLoaded() const;
  void OnAdsLoadFailed(const AdError& error);
  // Fills in the placement of the request.
  void OnAdsDisplayed(AdsViewMessage message) const;
  void OnAdsDisplayFailed();
  void OnAdsClick(const AdInfo& info) const { ReportClicked(info); }
  void OnAdsHidden();
  static void OnAdsPaid(double revenue);

private:
  std::string _placement;
};

}  // namespace magpie
