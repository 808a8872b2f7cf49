/*
 * Finds the contents of a pack by its product type, which picks the table to wait for. An empty
 * list and no value differ: the first is a row that holds nothing, the second means that there is
 * no row or no known type.
 */
#include "player_state/packs/purchase_reward_service.h"

#include "foundation/utils/k_log.h"
#include "player_state/packs/purchase_utils.h"
#include "player_state/require_table.h"
#include "player_state/tables/iap_event_pack.h"
#include "player_state/tables/iap_product_type.h"
#include "player_state/tables/iap_raw_pack.h"
#include "player_state/tables/iap_remove_ads_pack.h"

namespace magpie {
namespace {

using Contents = PurchaseRewardService::Contents;

// Serves the tables whose rows hold a list named rewards. The list is copied out while the table
// is still held, so the result does not depend on it.
template <class Table>
Task<Contents> ListedRewards(std::string productId) {
  const auto table = co_await RequireTable<Table>();
  const auto* pack = table->data.TryGet(productId);
  co_return pack ? Contents(pack->rewards) : std::nullopt;
}

}  // namespace

Task<Contents> PurchaseRewardService::GetReward(std::string productId) const {
  switch (const int type = PurchaseUtils::GetProductType(productId)) {
    case IAPProductType::RAW_PACK:
      co_return co_await GetRewardForRawPack(productId);
    case IAPProductType::REMOVE_ADS:
      co_return co_await GetRewardForRemoveAdsPack(productId);
    case IAPProductType::EVENT_PACK:
      co_return co_await GetRewardForEventPack(productId);
    default:
      // UNDEFINED ends here too, for a product that the catalogue lacks.
      KLog::LogError("Missing Iap Pack Type {0}", type);
      co_return std::nullopt;
  }
}

Task<Contents> PurchaseRewardService::GetRewardForRawPack(std::string productId) const {
  const auto table = co_await RequireTable<IAPRawPack>();
  const IAPRawPack::Entry* pack = table->data.TryGet(productId);
  // A raw pack's row holds a single reward, wrapped here in a list of one to match the other
  // kinds.
  co_return pack ? Contents(std::vector{pack->reward}) : std::nullopt;
}

Task<Contents> PurchaseRewardService::GetRewardForRemoveAdsPack(std::string productId) const {
  return ListedRewards<IAPRemoveAdsPack>(std::move(productId));
}

Task<Contents> PurchaseRewardService::GetRewardForEventPack(std::string productId) const {
  return ListedRewards<IAPEventPack>(std::move(productId));
}

}  // namespace magpie
