// The table of all levels: which map each one plays on and how much time it gives, by level type.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/utils/ordered_map.h"
#include "player_state/tables/designer_table.h"

namespace magpie {

class LevelData : public DesignerTable {
public:
  static constexpr std::string_view ASSET_KEY = "Game.Scripts.Csv.LevelData";

  struct LevelEntry {
    int levelId = 0;
    int abLevelId = 0;
    int mapId = 0;
    int abMapId = 0;
    int intervalTime = 0;  // The time limit in seconds.
    int levelType = 0;

    int GetId() const;
    void Convert(int type) { levelType = type; }
  };

  struct Entry {
    int type = 0;                        // A LevelType.
    std::vector<LevelEntry> _levels;     // The rows as imported; empty once `levels` is built.
    OrderedMap<int, LevelEntry> levels;  // By LevelEntry::GetId, in row order.
  };

  explicit LevelData(std::vector<Entry> rows) : _data(std::move(rows)) {}
  static std::vector<Entry> ReadRows(std::string_view text);

  // The row of that variant, else that of variant 0, else null.
  const LevelEntry* GetLevel(int levelType, int levelId, int abLevelId) const;
  // The story levels by level id as that variant sees them; nothing when the table has no story levels.
  std::optional<OrderedMap<int, LevelEntry>> GetClassicLevels(int abLevelId) const;

  OrderedMap<int, Entry> data;

private:
  static int RowKey(int levelId, int abLevelId);
  void Convert() override;

  std::vector<Entry> _data;
};

}  // namespace magpie
