/*
 * Keeps the rating and remove-ads record. Each change made here ends in Save, which first switches
 * off a timed state that has run out, so an expired one is not written as active.
 */
#include "player_state/profile/player_purchase_data.h"

#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "player_state/save/record_store.h"

namespace magpie {

PlayerPurchaseData PlayerPurchaseData::Load() {
  return RecordStore::Load<PlayerPurchaseData>(KEY_DATA);
}

void PlayerPurchaseData::Save() {
  UpdateRemoveAdsSubscription();
  RecordStore::Save(KEY_DATA, *this);
}

void PlayerPurchaseData::OnRateSuccess(int starNumber) {
  RatingStarNumber = starNumber;
  Save();
}

void PlayerPurchaseData::OnRateLater() {
  // Zero keeps IsCanRate true, so rating stays open.
  RatingStarNumber = 0;
  Save();
}

void PlayerPurchaseData::OnPurchaseRemoveAds(const IAPRemoveAdsPack::Entry& entryPack) {
  // This must run before the next line sets PurchasedRemoveAds: the old permanent flag counts only
  // if the purchase flag was already set.
  IsRemoveAdsForever = entryPack.isRemoveForever || (PurchasedRemoveAds && IsRemoveAdsForever);
  PurchasedRemoveAds = true;
  RemoveAdsSubscriptionEndTime =
      Singleton::Of<TimeManager>().Time() + std::chrono::seconds(entryPack.intervalTime);
  GameMessenger::Publish<MessageType::OnPurchaseRemoveAdsSubscription>(true);
  Save();
}

void PlayerPurchaseData::UpdateRemoveAdsSubscription() {
  if (PurchasedRemoveAds && !IsRemoveAdsForever &&
      RemoveAdsSubscriptionEndTime < Singleton::Of<TimeManager>().Time()) {
    PurchasedRemoveAds = false;
    GameMessenger::Publish<MessageType::OnPurchaseRemoveAdsSubscription>(false);
  }
}

}  // namespace magpie
