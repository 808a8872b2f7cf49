// The table of what each star of the daily event pays.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/utils/ordered_map.h"
#include "player_state/tables/designer_table.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class LevelEventDailyReward : public DesignerTable {
public:
  static constexpr std::string_view ASSET_KEY = "Game.Scripts.Csv.LevelEventDailyReward";

  struct Entry {
    int star = 0;
    Resource reward;
  };

  explicit LevelEventDailyReward(std::vector<Entry> rows) : _data(std::move(rows)) {}
  static std::vector<Entry> ReadRows(std::string_view text);

  // Null without a row.
  const Resource* GetRewards(int star) const;

  OrderedMap<int, Entry> data;

private:
  void Convert() override;

  std::vector<Entry> _data;
};

}  // namespace magpie
