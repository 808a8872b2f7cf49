// Shows the banner each time one has loaded, unless banners are switched off.
#pragma once

#include "services/ads/formats/removable_ads_manager.h"

namespace magpie {

class AdsBannerManager final : public RemovableAdsManager {
public:
  // Creates the banner, so the advert service must have initialised.
  AdsBannerManager();

  // Also hides the banner.
  void RemoveAds() override;

  void OnApplovinAdsLoadSuccess();
  void OnApplovinAdsLoadFailed(const AdError& error);
  void OnAdsClicked(const AdInfo& info) const { ReportClicked(info); }
};

}  // namespace magpie
