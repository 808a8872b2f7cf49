// The short wait that announces an interstitial in the middle of a level. When it goes without having asked
// for the advert, because none is ready any more or the overlays were cleared, it publishes
// OnInterstitialShowFailed, so that the pacing goes on. Once its level has been left it does nothing.
#pragma once

#include "engine/ui/navigation/activity.h"

namespace magpie {

class Image;

class ActivityShowAds final : public Activity {
private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  void DidEnter() override { OnShowed().Forget(); }
  void OnDisable() override;

  Task<> OnShowed();

  Node* _rectLoading = nullptr;
  Image* _imageMask = nullptr;
  CancellationToken _level;
  bool _showsAdvert = false;
};

}  // namespace magpie
