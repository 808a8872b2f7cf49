/*
 * Reads the packs with several rewards and indexes them by product id.
 */
#include "player_state/tables/iap_event_pack.h"

#include <utility>

#include "foundation/utils/collection_extension.h"
#include "player_state/tables/sheet.h"

namespace magpie {

std::vector<IAPEventPack::Entry> IAPEventPack::ReadRows(std::string_view text) {
  return Sheet(text).Read(Column{"productId", &Entry::productId}, Column{"rewards", &Entry::_rewards});
}

void IAPEventPack::Convert() {
  for (Entry& entry : _data) {
    // The rewards must be moved before the entry is added, or the index would receive a pack with
    // none.
    entry.rewards = std::exchange(entry._rewards, {});
    CollectionExtension::AddWithLog(data, entry.productId, entry);
  }
}

}  // namespace magpie
