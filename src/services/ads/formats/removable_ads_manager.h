// A format that remove-ads switches off. The purchase record has the last word on both changes.
#pragma once

#include "services/ads/formats/ads_format_manager.h"

namespace magpie {

class RemovableAdsManager : public AdsFormatManager {
public:
  virtual void RemoveAds();
  // Switches the format on again and loads it.
  void RestoreAds();

protected:
  using AdsFormatManager::AdsFormatManager;

  bool IsRemovedAds() const { return _isRemovedAds; }

private:
  bool _isRemovedAds = false;
};

}  // namespace magpie
