// The table of the levels in each challenge group.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/utils/ordered_map.h"
#include "player_state/tables/designer_table.h"

namespace magpie {

class LevelChallengeGroupData : public DesignerTable {
public:
  static constexpr std::string_view ASSET_KEY = "Game.Scripts.Csv.LevelChallengeGroupData";

  struct Entry {
    int groupId = 0;
    std::vector<int> _levelIds;  // As imported; empty once `levelIds` is built.
    std::vector<int> levelIds;   // Ascending.
  };

  explicit LevelChallengeGroupData(std::vector<Entry> rows) : _data(std::move(rows)) {}
  static std::vector<Entry> ReadRows(std::string_view text);

  // Null without a row.
  const std::vector<int>* GetLevelsInGroup(int groupId) const;

  OrderedMap<int, Entry> data;

private:
  void Convert() override;

  std::vector<Entry> _data;
};

}  // namespace magpie
