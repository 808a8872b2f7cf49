/*
 * Reads the packs that remove ads, with their times and rewards, and indexes them by product id.
 */
#include "player_state/tables/iap_remove_ads_pack.h"

#include <utility>

#include "foundation/utils/collection_extension.h"
#include "player_state/tables/sheet.h"

namespace magpie {

std::vector<IAPRemoveAdsPack::Entry> IAPRemoveAdsPack::ReadRows(std::string_view text) {
  return Sheet(text).Read(
      Column{"productId", &Entry::productId}, Column{"intervalTime", &Entry::intervalTime},
      Column{"intervalTryTime", &Entry::intervalTryTime}, Column{"isRemoveForever", &Entry::isRemoveForever},
      Column{"rewards", &Entry::_rewards});
}

void IAPRemoveAdsPack::Convert() {
  for (Entry& entry : _data) {
    // The exchange empties the imported list and fills the final one, which has to happen before
    // the entry goes into the index.
    entry.rewards = std::exchange(entry._rewards, {});
    CollectionExtension::AddWithLog(data, entry.productId, entry);
  }
}

}  // namespace magpie
