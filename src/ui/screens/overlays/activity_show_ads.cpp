/*
 * Waits 1.5 seconds, then either asks the level manager for the interstitial or leaves OnDisable
 * to report the failure. _showsAdvert carries that choice from OnShowed to OnDisable, and the
 * level token taken in Initialize tells both whether the level has been left.
 */
#include "ui/screens/overlays/activity_show_ads.h"

#include "engine/ui/widgets/image.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "gameplay/level/level_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr auto WAIT_BEFORE_ADVERT = 1500ms;

}  // namespace

void ActivityShowAds::OnCreated() {
  _rectLoading = Find("rectLoading");
  _imageMask = Find<Image>("imageMask");
}

Task<> ActivityShowAds::Initialize(ViewArgs /*args*/) {
  _level = SingleBehaviour::Of<LevelManager>().LevelToken();
  _imageMask->SetEnabled(true);
  _rectLoading->SetActive(false);
  return {};
}

void ActivityShowAds::OnDisable() {
  if (!_showsAdvert && !_level.IsCancelled())
    GameMessenger::Publish<MessageType::OnInterstitialShowFailed>(true);
}

Task<> ActivityShowAds::OnShowed() {
  _rectLoading->SetActive(true);
  co_await Delay(WAIT_BEFORE_ADVERT, *this);
  if (_level.IsCancelled()) {
    // Removes this overlay alone; HideActivity would also clear overlays that belong to whatever
    // followed the level.
    GetNode().Destroy();
    co_return;
  }
  // Must be set before the overlays are cleared, because OnDisable reads it and would otherwise
  // publish a failure for an advert that is about to show.
  _showsAdvert = Singleton::Of<AdsManager>().IsReadyInterstitialAd();
  UIExtension::HideActivity();
  if (_showsAdvert) SingleBehaviour::Of<LevelManager>().ShowInterstitialAds(AdsPlacement::GAMEPLAY);
}

}  // namespace magpie
