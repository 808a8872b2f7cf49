/*
 * Fills the template's rows with remove-ads packs and keeps track of the selected one. Setup loads
 * both tables, gives each row its product and selects the first choice; a press on a row comes
 * back through OnSelect. Buying only asks for the grant, and the dialog closes when the message of
 * a claimed purchase arrives.
 */
#include "ui/dialogs/remove_ads/modal_remove_ads.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "player_state/packs/purchase_handler.h"
#include "player_state/packs/purchase_reward_message.h"
#include "player_state/require_table.h"
#include "player_state/tables/iap_remove_ads_pack.h"
#include "ui/dialogs/remove_ads/remove_ad_pack_item.h"
#include "ui/dialogs/shop/shop_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void ModalRemoveAds::OnSelect(int packId) {
  _selectedPackId = packId;
  for (RemoveAdPackItem* item : _items) item->OnSelected(packId);
  // An option without a product can still be selected, but the price on the button then stays as
  // it was.
  if (_productEntries.contains(packId))
    _textPrice->SetText(ShopUtils::PriceText(*_productEntries.at(packId)));
}

void ModalRemoveAds::OnCreated() {
  _buttonClose = Find<Button>("buttonClose");
  _buttonBuy = Find<Button>("buttonBuy");
  _textPrice = Find<Text>("buttonBuy/textPrice");
  _items = GetNode().GetComponentsInChildren<RemoveAdPackItem>();
}

Task<> ModalRemoveAds::Initialize(ViewArgs /*args*/) {
  Setup().Forget();
  UIExtension::AddListener(_buttonClose, [this] { UIExtension::CloseModal(*this).Forget(); });
  UIExtension::AddListener(_buttonBuy, [this] { OnClickBuy(); });
  _onPurchaseSuccess = GameMessenger::Scope<MessageType::PurchaseRewardClaimed>().Subscribe(
      [this](const PurchaseRewardMessage& /*message*/) { OnPurchaseSuccess(); });
  return {};
}

Task<> ModalRemoveAds::Setup() {
  _productEntries.clear();
  const auto packs = co_await RequireTable<IAPRemoveAdsPack>();
  const auto catalogue = co_await RequireTable<IAPProduct>();
  int index = 0;
  for (const auto& [productId, pack] : packs->data) {
    if (index == std::ssize(_items)) break;
    if (const IAPProduct::Entry* product = catalogue->TryGetProduct(productId)) {
      _items[index]->Initialize(index, *product, [this](int packId) { OnSelect(packId); });
      // The pointer is kept after this coroutine has ended, so the product table must outlive its
      // use here.
      _productEntries[index] = product;
    }
    // Counts packs without a product too, so that row and pack stay in step: if pack 0 has none,
    // pack 1 still gets row 1.
    ++index;
  }
  // Comes after the loop, since a row matches only once it has its index.
  OnSelect(MOST_PACK_ID);
}

void ModalRemoveAds::OnClickBuy() {
  // Setup has loaded the tables, so a grant starts the close at once and a second press finds it leaving.
  if (IsLeaving() || !_productEntries.contains(_selectedPackId)) return;
  Singleton::Of<PurchaseHandler>().GrantPack(_productEntries.at(_selectedPackId)->productId);
}

void ModalRemoveAds::OnPurchaseSuccess() {
  UIExtension::CloseModal(*this).Forget();
  GameMessenger::Publish<MessageType::UpdateMoney>(MoneyType::ALL);
}

}  // namespace magpie
