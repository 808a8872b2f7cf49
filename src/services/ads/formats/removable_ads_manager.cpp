/*
 * Caches whether the player owns remove-ads, reading the purchase record afresh before each
 * change.
 */
#include "services/ads/formats/removable_ads_manager.h"

#include "foundation/instances/singleton.h"
#include "player_state/data_manager.h"

namespace magpie {
namespace {

bool OwnsRemoveAds() {
  return Singleton::Of<DataManager>().Purchase.PurchasedRemoveAds;
}

}  // namespace

void RemovableAdsManager::RemoveAds() {
  _isRemovedAds = OwnsRemoveAds();
}

void RemovableAdsManager::RestoreAds() {
  if (!_isRemovedAds || OwnsRemoveAds()) return;
  // Cleared before loading, since the banner's load callback shows nothing while it is set.
  _isRemovedAds = false;
  LoadAds();
}

}  // namespace magpie
