/*
 * Reads a product's type from the catalogue without waiting; UNDEFINED stands both for an unknown
 * product and for a catalogue that is not there.
 */
#include "player_state/packs/purchase_utils.h"

#include "foundation/loading/game_loader.h"
#include "player_state/tables/iap_product.h"

namespace magpie {

int PurchaseUtils::GetProductType(std::string_view productId) {
  const auto catalogue = GameLoader::GetCsv<IAPProduct>();
  const IAPProduct::Entry* product = catalogue ? catalogue->TryGetProduct(productId) : nullptr;
  return product ? product->productType : IAPProductType::UNDEFINED;
}

}  // namespace magpie
