/*
 * Puts a ShopPackList into a dialog and opens the reward dialog when a raw pack has been granted.
 * Initialize starts the build and subscribes to the purchase message; OnDisable ends both the
 * subscription and a build still running.
 */
#include "ui/dialogs/shop/modal_shop.h"

#include "engine/ui/widgets/button.h"
#include "foundation/messaging/game_messenger.h"
#include "player_state/packs/purchase_reward_message.h"
#include "player_state/packs/purchase_utils.h"
#include "player_state/tables/iap_product_type.h"
#include "ui/dialogs/rewards/modal_reward.h"
#include "ui/dialogs/shop/shop_pack_list.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void ModalShop::OnCreated() {
  _btnClose = Find<Button>("btnClose");
  _packList = Find<ShopPackList>("packList");
}

Task<> ModalShop::Initialize(ViewArgs /*args*/) {
  _packList->Build().Forget();
  UIExtension::AddListener(_btnClose, [this] { UIExtension::CloseModal(*this).Forget(); });
  _onPurchaseRewardClaimed = GameMessenger::Scope<MessageType::PurchaseRewardClaimed>().Subscribe(
      [](const PurchaseRewardMessage& message) {
        // Purchases of other product types also arrive here, but open no reward dialog from this
        // one.
        if (PurchaseUtils::GetProductType(message.ProductId) == IAPProductType::RAW_PACK)
          ModalReward::Open(message.Rewards);
      });
  return {};
}

void ModalShop::OnDisable() {
  _onPurchaseRewardClaimed.Dispose();
  _packList->ReturnItems();
}

}  // namespace magpie
