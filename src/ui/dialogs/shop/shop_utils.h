// What everything that offers a pack has in common: how prices and amounts read, and the button that grants
// it.
#pragma once

#include <string>

#include "player_state/tables/iap_product.h"

namespace magpie {

class Button;

class ShopUtils {
public:
  // "0.99", in every culture.
  static std::string PriceText(const IAPProduct::Entry& product);
  // "x5".
  static std::string AmountText(int number);
  // Replaces what the button did before.
  static void GrantOnClick(Button* button, std::string productId);
};

}  // namespace magpie
