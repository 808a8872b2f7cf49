// The table of the weekly event's agents: the season each belongs to and the progress it takes.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/utils/ordered_map.h"
#include "player_state/tables/designer_table.h"

namespace magpie {

class CollectionData : public DesignerTable {
public:
  static constexpr std::string_view ASSET_KEY = "Game.Scripts.Csv.CollectionData";

  struct Entry {
    int agentId = 0;
    int seasonId = 0;
    int pointNumber = 0;  // The agent unlocks when the season's progress is above this.

    int CompareTo(const Entry& other) const;
  };

  explicit CollectionData(std::vector<Entry> rows) : _data(std::move(rows)) {}
  static std::vector<Entry> ReadRows(std::string_view text);

  // The agents of a season, the easiest first.
  std::vector<Entry> GetAgents(int seasonId) const;
  // -1 for an empty table.
  int MaxSeason() const;

  OrderedMap<int, Entry> data;

private:
  void Convert() override;

  std::vector<Entry> _data;
};

}  // namespace magpie
