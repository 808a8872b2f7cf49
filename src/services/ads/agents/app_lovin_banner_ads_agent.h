// Creates the banner and connects it to its manager, which must outlive the service's callbacks.
#pragma once

#include "engine/core/color.h"
#include "services/ads/agents/ads_agent.h"

namespace magpie {

class AdsBannerManager;

class AppLovinBannerAdsAgent final : public IAdsAgent {
public:
  explicit AppLovinBannerAdsAgent(AdsBannerManager& manager);

  // Never, so that every load starts the automatic refresh anew.
  bool IsReadyAds() const override { return false; }
  void LoadAds() override;
  void ShowAds(const std::string& placement) override;
  void HideAds() override;

private:
  std::string _adsId;
  Color _bannerBackgroundColor = Color::White();
};

}  // namespace magpie
