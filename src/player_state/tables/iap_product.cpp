/*
 * Reads the product catalogue, indexes it by product id and then checks the ids, so that a bad one
 * makes loading the table fail.
 */
#include "player_state/tables/iap_product.h"

#include <stdexcept>

#include "foundation/utils/collection_extension.h"
#include "player_state/tables/sheet.h"

namespace magpie {

std::vector<IAPProduct::Entry> IAPProduct::ReadRows(std::string_view text) {
  return Sheet(text).Read(Column{"productId", &Entry::productId}, Column{"storeId", &Entry::storeId},
                          Column{"price", &Entry::price}, Column{"productType", &Entry::productType},
                          Column{"buttonGroupId", &Entry::buttonGroupId});
}

void IAPProduct::Convert() {
  for (const Entry& entry : _data) {
    CollectionExtension::AddWithLog(data, entry.productId, entry);
  }
  // The check walks the index, so it must come after the loop; earlier it would pass over nothing.
  Validate();
}

void IAPProduct::Validate() const {
  for (const auto& [productId, entry] : data) {
    // An underscore anywhere is enough: "pack_1" passes and "pack1" throws.
    if (productId.find('_') == std::string::npos) {
      throw std::runtime_error("Tolvane product id must have character underscore (_), type = " + productId);
    }
  }
}

}  // namespace magpie
