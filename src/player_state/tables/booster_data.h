// The table of what one use of each booster costs.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/utils/ordered_map.h"
#include "player_state/tables/designer_table.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class BoosterData : public DesignerTable {
public:
  static constexpr std::string_view ASSET_KEY = "Game.Scripts.Csv.BoosterData";

  struct Entry {
    int boosterType = 0;
    Resource cost;
  };

  explicit BoosterData(std::vector<Entry> rows) : _data(std::move(rows)) {}
  static std::vector<Entry> ReadRows(std::string_view text);

  // Null without a row.
  const Entry* GetBoosterEntry(int boosterType) const { return data.TryGet(boosterType); }

  OrderedMap<int, Entry> data;

private:
  void Convert() override;

  std::vector<Entry> _data;
};

}  // namespace magpie
