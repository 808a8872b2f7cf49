/*
 * Prices and wires the two remove-ads packs, and shows the card if neither of them fails. The card
 * is hidden first, so it is not seen half filled while the two tables load.
 */
#include "ui/dialogs/shop/widgets/shop_remove_ads.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "player_state/require_table.h"
#include "player_state/tables/iap_product.h"
#include "player_state/tables/iap_remove_ads_pack.h"
#include "ui/dialogs/shop/shop_utils.h"

namespace magpie {

Task<> ShopRemoveAds::Initialize() {
  SetActive(false);
  const auto packs = co_await RequireTable<IAPRemoveAdsPack>();
  const auto catalogue = co_await RequireTable<IAPProduct>();
  const auto offer = [&](const char* productId, Text* price, Button* button) {
    // A pack that the packs table does not list counts as no failure, and its price and button
    // stay untouched. A listed pack without a product returns false and keeps the card hidden.
    if (!packs->data.contains(productId)) return true;
    const IAPProduct::Entry* product = catalogue->TryGetProduct(productId);
    if (!product) return false;
    price->SetText(ShopUtils::PriceText(*product));
    ShopUtils::GrantOnClick(button, productId);
    return true;
  };
  // The && stops at a failure, so the second pack is not wired once the first has failed.
  SetActive(offer(REMOVE_ADS, _txtPriceRemoveAds, _btnRemoveAds) &&
            offer(REMOVE_ADS_PACK, _txtPriceRemoveAdsPack, _btnRemoveAdsPack));
}

void ShopRemoveAds::OnCreated() {
  _btnRemoveAds = Find<Button>("btnRemoveAds");
  _txtPriceRemoveAds = Find<Text>("txtPriceRemoveAds");
  _btnRemoveAdsPack = Find<Button>("btnRemoveAdsPack");
  _txtPriceRemoveAdsPack = Find<Text>("txtPriceRemoveAdsPack");
}

}  // namespace magpie
