// The saved record of the player's rating and of the remove-ads state. A timed state is looked at only at
// start-up and before each save, so it may outlast its end by the rest of a run.
#pragma once

#include <string_view>

#include "engine/core/date_time.h"
#include "player_state/tables/iap_remove_ads_pack.h"
#include "player_state/time_manager.h"

namespace magpie {

class PlayerPurchaseData {
public:
  static PlayerPurchaseData Load();
  void Save();

  bool IsCanRate() const { return RatingStarNumber <= 0; }
  void OnRateSuccess(int starNumber);
  void OnRateLater();

  // Switches adverts off, publishes that and saves. A timed pack counts from now, and never takes away a
  // permanent state.
  void OnPurchaseRemoveAds(const IAPRemoveAdsPack::Entry& entryPack);
  // Ends a timed state that has run out and publishes that, without saving.
  void UpdateRemoveAdsSubscription();

  int RatingStarNumber = 0;
  bool PurchasedRemoveAds = false;
  bool IsRemoveAdsForever = false;
  DateTime RemoveAdsSubscriptionEndTime = OneDayAgo();

private:
  static constexpr std::string_view KEY_DATA = "PlayerPurchaseData";
};

}  // namespace magpie
