/*
 * Reads the exchange rows and indexes them by a text key made from the money paid and the item
 * received. An item can thus have a separate row for each kind of money.
 */
#include "player_state/tables/exchange_data.h"

#include "foundation/utils/collection_extension.h"
#include "player_state/packs/purchase_utils.h"
#include "player_state/tables/sheet.h"

namespace magpie {

std::vector<ExchangeData::Entry> ExchangeData::ReadRows(std::string_view text) {
  return Sheet(text).Read(
      Column{"toItemType", &Entry::toItemType}, Column{"toItemNumber", &Entry::toItemNumber},
      Column{"fromMoneyType", &Entry::fromMoneyType}, Column{"fromMoneyNumber", &Entry::fromMoneyNumber},
      Column{"maxExchangePerDay", &Entry::maxExchangePerDay});
}

void ExchangeData::Convert() {
  for (const Entry& entry : _data) {
    CollectionExtension::Replace(data, PurchaseUtils::GetExchangeKey(entry.fromMoneyType, entry.toItemType),
                                 entry);
  }
}

const ExchangeData::Entry* ExchangeData::GetExchange(int fromMoneyType, int toItemType) const {
  // The arguments must stay in the order Convert uses, money first; both are ints, so a swap would
  // compile and miss the row.
  return data.TryGet(PurchaseUtils::GetExchangeKey(fromMoneyType, toItemType));
}

}  // namespace magpie
