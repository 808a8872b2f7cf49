/*
 * Reads the booster costs from sheet text and indexes them by booster type, which is empty until
 * Convert has run.
 */
#include "player_state/tables/booster_data.h"

#include "foundation/utils/collection_extension.h"
#include "player_state/tables/sheet.h"

namespace magpie {

std::vector<BoosterData::Entry> BoosterData::ReadRows(std::string_view text) {
  return Sheet(text).Read(Column{"boosterType", &Entry::boosterType}, Column{"cost", &Entry::cost});
}

void BoosterData::Convert() {
  for (const Entry& entry : _data) {
    CollectionExtension::Replace(data, entry.boosterType, entry);
  }
}

}  // namespace magpie
