/*
 * Shows up to three packs for one booster and listens for a purchase of one of them. Initialize
 * starts the icon and the packs loading without waiting, so the dialog can appear before they do.
 * A matching purchase replaces it with the reward dialog. Closing returns to the use-booster
 * dialog, unless a pack was bought or no booster was given; then it goes through Leave.
 */
#include "ui/dialogs/boosters/modal_mini_shop.h"

#include <algorithm>

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/messaging/game_messenger.h"
#include "player_state/packs/purchase_reward_message.h"
#include "player_state/packs/purchase_utils.h"
#include "player_state/require_table.h"
#include "player_state/tables/iap_product_type.h"
#include "player_state/tables/iap_raw_pack.h"
#include "ui/dialogs/shop/shop_raw_pack_item.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr int PACK_NUMBER = 3;
constexpr Vec2 ICON_BOX{180, 180};

}  // namespace

void ModalMiniShop::OnCreated() {
  _buttonClose = Find<Button>("buttonClose");
  _textBoosterName = Find<Text>("textBoosterName");
  _textBoosterDes = Find<Text>("textBoosterDes");
  _iconBooster = Find<Image>("iconBooster");
  _offers = Find("offers");
  _rawPackItems = _offers->GetComponentsInChildren<ShopRawPackItem>();
}

Task<> ModalMiniShop::Initialize(ViewArgs args) {
  // Comes first, since the texts, the icon and the choice of packs depend on boosterType.
  ReadArguments(args);
  _buySuccess = false;
  ShowInfo(*_textBoosterName, *_textBoosterDes);
  ShowIcon(_iconBooster, ICON_BOX).Forget();
  SetupPacks().Forget();
  UIExtension::AddListener(_buttonClose, [this] { Close().Forget(); });
  _onBuySuccess = GameMessenger::Scope<MessageType::PurchaseRewardClaimed>().Subscribe(
      [this](const PurchaseRewardMessage& message) { OnPurchaseSuccess(message); });
  return {};
}

Task<> ModalMiniShop::SetupPacks() {
  if (!HasItem()) co_return;
  const auto table = co_await RequireTable<IAPRawPack>();
  const auto packs = table->GetRawPacksForMiniShop(boosterType, PACK_NUMBER);
  if (!packs) co_return;
  for (size_t i = 0; i < _rawPackItems.size(); ++i) {
    // With two packs and three rows, rows 0 and 1 are filled and shown, and row 2 is hidden.
    if (i < packs->size()) _rawPackItems[i]->Initialize((*packs)[i]).Forget();
    _rawPackItems[i]->SetActive(i < packs->size());
  }
  _offers->SetActive(true);
}

void ModalMiniShop::OnPurchaseSuccess(const PurchaseRewardMessage& message) {
  if (PurchaseUtils::GetProductType(message.ProductId) != IAPProductType::RAW_PACK) return;
  // The message isn't addressed to this dialog, so a raw pack that matches none of its rows is
  // ignored.
  if (std::ranges::find(_rawPackItems, message.ProductId, &ShopRawPackItem::ProductId) == _rawPackItems.end())
    return;
  // Set before the swap starts, so that a Close during it doesn't lead back to the use-booster
  // dialog.
  _buySuccess = true;
  UIExtension::PopThenPushModal({ConstantUI::MODAL_REWARD}, *this, {message.Rewards}).Forget();
}

Task<> ModalMiniShop::Close() {
  if (!_buySuccess && boosterType != BoosterType::NONE) return SwapFor(ConstantUI::MODAL_USE_BOOSTER);
  return Leave();
}

}  // namespace magpie
