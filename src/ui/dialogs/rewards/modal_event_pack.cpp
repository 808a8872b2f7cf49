/*
 * Looks up one event pack and its product by the same id, shows the rewards and price, and asks
 * for the grant on a press. Initialize clears the earlier state and starts Setup without waiting
 * for it, so the buttons work while the tables load. _isFilled tells a press that comes too early
 * from one on a pack that has no product.
 */
#include "ui/dialogs/rewards/modal_event_pack.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/singleton.h"
#include "foundation/utils/k_log.h"
#include "player_state/packs/purchase_handler.h"
#include "player_state/packs/purchase_utils.h"
#include "player_state/require_table.h"
#include "player_state/tables/iap_event_pack.h"
#include "ui/dialogs/rewards/reward_item_view.h"
#include "ui/dialogs/shop/shop_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void ModalEventPack::OnCreated() {
  _btnClose = Find<Button>("btnClose");
  _btnBuy = Find<Button>("btnBuy");
  _blueTicket = Find<RewardItemView>("blueTicket");
  _silverTicket = Find<RewardItemView>("silverTicket");
  _txtPrice = Find<Text>("txtPrice");
}

Task<> ModalEventPack::Initialize(ViewArgs args) {
  _packId = args.GetOr<std::string>(0, PurchaseUtils::EVENT_PACK_DEFAULT);
  _product = nullptr;
  _isFilled = false;
  Setup().Forget();
  UIExtension::AddListener(_btnClose, [this] { UIExtension::CloseModal(*this).Forget(); });
  UIExtension::AddListener(_btnBuy, [this] { OnClickBuy(); });
  return {};
}

Task<> ModalEventPack::Setup() {
  const auto packs = co_await RequireTable<IAPEventPack>();
  const auto catalogue = co_await RequireTable<IAPProduct>();
  // Set before the lookups, so that a press after a failed one is logged instead of being ignored.
  _isFilled = true;
  const IAPEventPack::Entry* pack = packs->data.TryGet(_packId);
  if (!pack) {
    KLog::LogError("Not found event pack id {0}", _packId);
    co_return;
  }
  const auto showReward = [pack](RewardItemView* ticket, size_t index) {
    // A pack with one reward shows the blue ticket and hides the silver one; rewards from the
    // third on are not shown.
    ticket->SetActive(index < pack->rewards.size());
    if (index < pack->rewards.size()) ticket->UpdateUI(pack->rewards[index]).Forget();
  };
  showReward(_blueTicket, 0);
  showReward(_silverTicket, 1);

  // Stays null if the pack was not found above, and OnClickBuy then grants nothing.
  _product = catalogue->TryGetProduct(_packId);
  if (_product) {
    _txtPrice->SetText(ShopUtils::PriceText(*_product));
  } else {
    LogMissingProduct();
  }
}

void ModalEventPack::OnClickBuy() {
  if (!_isFilled) return;
  if (_product) {
    Singleton::Of<PurchaseHandler>().GrantPack(_product->productId);
  } else {
    LogMissingProduct();
  }
}

void ModalEventPack::LogMissingProduct() const {
  KLog::LogError("Not found product of pack id {0}", _packId);
}

}  // namespace magpie
