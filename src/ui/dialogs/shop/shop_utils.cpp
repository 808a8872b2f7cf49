/*
 * Formats the prices and amounts of the shop and ties a button to the granting of a pack.
 */
#include "ui/dialogs/shop/shop_utils.h"

#include <fmt/core.h>

#include "engine/ui/widgets/button.h"
#include "foundation/instances/singleton.h"
#include "player_state/packs/purchase_handler.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

std::string ShopUtils::PriceText(const IAPProduct::Entry& product) {
  return fmt::format("{0}", product.price);
}

std::string ShopUtils::AmountText(int number) {
  return fmt::format("x{0}", number);
}

void ShopUtils::GrantOnClick(Button* button, std::string productId) {
  // The id is moved into the listener, which owns it from then on and does not rely on the
  // caller's string.
  UIExtension::AddListener(
      button, [productId = std::move(productId)] { Singleton::Of<PurchaseHandler>().GrantPack(productId); });
}

}  // namespace magpie
