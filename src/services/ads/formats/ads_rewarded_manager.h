// Keeps a rewarded advert loaded, shows it, and hands the outcome to whoever asked. Each advert that was
// shown is reported as displayed exactly once: at its reward or, as skipped, when it is closed without one.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "services/ads/ads_view_message.h"
#include "services/ads/formats/ads_format_manager.h"

namespace magpie {

class AdsRewardedManager final : public AdsFormatManager {
public:
  using Listener = std::function<void(int)>;

  // Empties the listener and calls it, if there is one, inside an error guard. It may ask for the next
  // advert.
  static void InvokeListener(Listener& listener, int logicCode);

  AdsRewardedManager();

  // Replaces the listener of an earlier request.
  void SetViewAdsResult(Listener viewAdsResult) { _viewAdsResult = std::move(viewAdsResult); }
  void ShowAds(std::string placement);

  void OnAdsLoadFailed(const AdError& error) { RetryLoad(error).Forget(); }
  void OnAdsDisplayFailed();
  // Fills in the placement of the request.
  void OnAdsReceivedReward(AdsViewMessage message);
  void OnAdsClicked(const AdInfo& info) const { ReportClicked(info); }
  void OnAdsHidden(const AdInfo& info);
  static void OnAdsPaid(double revenue);

private:
  std::string _placement;
  Listener _viewAdsResult;
  bool _isLogEventDisplay = false;
};

}  // namespace magpie
