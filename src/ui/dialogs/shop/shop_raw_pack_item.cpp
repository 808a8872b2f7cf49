/*
 * Shows one pack in a cell and lets its button grant it. Initialize blanks the cell, looks the
 * product up in the catalogue, and then fills in picture, price and amount before it wires the
 * button.
 */
#include "ui/dialogs/shop/shop_raw_pack_item.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "player_state/require_table.h"
#include "player_state/tables/iap_product.h"
#include "ui/dialogs/shop/shop_utils.h"
#include "ui/screens/root/sprite_utils.h"

namespace magpie {

Task<> ShopRawPackItem::Initialize(IAPRawPack::Entry entry) {
  _productId = entry.productId;
  // Done before the first await, so the previous pack cannot be pressed while the table loads.
  Clear();
  const auto catalogue = co_await RequireTable<IAPProduct>();
  const IAPProduct::Entry* product = catalogue->TryGetProduct(entry.productId);
  // The cell stays as Clear left it, though ProductId() already gives the new id.
  if (!product) co_return;

  _imagePack->SetSprite(co_await SpriteUtils::GetRawPackSprite(entry.productId));
  _imagePack->SetNativeSize();
  _txtPrice->SetText(ShopUtils::PriceText(*product));
  _txtNumber->SetText(ShopUtils::AmountText(entry.reward.resourceNumber));
  // Wired last, so a press grants a pack whose price and amount are already on show.
  ShopUtils::GrantOnClick(_btnBuy, entry.productId);
}

void ShopRawPackItem::OnCreated() {
  _txtNumber = Find<Text>("txtNumber");
  _txtPrice = Find<Text>("txtPrice");
  _imagePack = Find<Image>("imagePack");
  _btnBuy = Find<Button>("btnBuy");
}

// A cell from the pool must not go on offering the pack of its last use.
void ShopRawPackItem::Clear() {
  _imagePack->SetSprite(nullptr);
  _txtPrice->SetText("");
  _txtNumber->SetText("");
  _btnBuy->onClick.RemoveAllListeners();
}

}  // namespace magpie
