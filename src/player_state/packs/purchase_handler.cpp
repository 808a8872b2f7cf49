/*
 * Grants a chosen pack in one task: it looks up the product and its contents, adds them to the
 * player's data, applies the advert benefit and then publishes the message. Publishing last means
 * that listeners find the wallet and the benefit already up to date.
 */
#include "player_state/packs/purchase_handler.h"

#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/k_log.h"
#include "player_state/data_manager.h"
#include "player_state/packs/purchase_reward_message.h"
#include "player_state/packs/purchase_reward_service.h"
#include "player_state/packs/purchase_utils.h"
#include "player_state/require_table.h"
#include "player_state/tables/iap_product.h"
#include "services/analytics/earn_source.h"

namespace magpie {

void PurchaseHandler::GrantPack(std::string productId) const {
  Grant(std::move(productId)).Forget();
}

Task<> PurchaseHandler::Grant(std::string productId) const {
  // The catalogue has to be there first: GetReward and AddBonusBenefit ask GetProductType, which
  // cannot wait for it and answers UNDEFINED without it.
  const auto catalogue = co_await RequireTable<IAPProduct>();
  const IAPProduct::Entry* product = catalogue->TryGetProduct(productId);
  const auto rewards = co_await Singleton::Of<PurchaseRewardService>().GetReward(productId);
  // Both lookups are tested before the first change, so a pack is never half granted for want of a
  // row.
  if (!product || !rewards) {
    KLog::LogError("The pack {0} has no contents to grant", productId);
    co_return;
  }

  DataManager& data = Singleton::Of<DataManager>();
  data.AddRewards(*rewards);
  data.OnBuyRewards(*rewards, EarnSource::SHOP, EarnSource::IAP);
  data.OnEarnRewards(*rewards, EarnSource::SHOP, EarnSource::IAP);
  data.Tracking.OnPackGranted(product->price);
  co_await AddBonusBenefit(productId);

  KLog::Log("Add Reward Success: {0}", productId);
  GameMessenger::Publish<MessageType::PurchaseRewardClaimed>(PurchaseRewardMessage{productId, *rewards});
}

Task<> PurchaseHandler::AddBonusBenefit(std::string productId) const {
  if (PurchaseUtils::GetProductType(productId) != IAPProductType::REMOVE_ADS) {
    co_return;
  }
  const auto table = co_await RequireTable<IAPRemoveAdsPack>();
  if (const IAPRemoveAdsPack::Entry* pack = table->data.TryGet(productId)) {
    Singleton::Of<DataManager>().PurchasedRemoveAdsSubscription(*pack);
  }
}

}  // namespace magpie
