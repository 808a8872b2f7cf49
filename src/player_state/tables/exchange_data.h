// The table of the shop's exchanges of money for items, and how often a day each may be made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/utils/ordered_map.h"
#include "player_state/tables/designer_table.h"

namespace magpie {

class ExchangeData : public DesignerTable {
public:
  static constexpr std::string_view ASSET_KEY = "Game.Scripts.Csv.ExchangeData";

  struct Entry {
    int toItemType = 0;
    int toItemNumber = 0;
    int fromMoneyType = 0;
    int fromMoneyNumber = 0;
    int maxExchangePerDay = 0;
  };

  explicit ExchangeData(std::vector<Entry> rows) : _data(std::move(rows)) {}
  static std::vector<Entry> ReadRows(std::string_view text);

  // Null without a row.
  const Entry* GetExchange(int fromMoneyType, int toItemType) const;

  OrderedMap<std::string, Entry> data;

private:
  void Convert() override;

  std::vector<Entry> _data;
};

}  // namespace magpie
