// Small questions about the shop's tables.
#pragma once

#include <string>
#include <string_view>

namespace magpie {

struct PurchaseUtils {
  static constexpr const char* EVENT_PACK_DEFAULT = "id_30001";

  // An IAPProductType; UNDEFINED for a product that is not in the catalogue, and before that has loaded.
  static int GetProductType(std::string_view productId);

  static std::string GetExchangeKey(int fromMoneyType, int toMoneyType) {
    return std::to_string(fromMoneyType) + "_" + std::to_string(toMoneyType);
  }
};

}  // namespace magpie
