/*
 * Reads the agents from sheet text, indexes them by agent id, and answers questions about seasons
 * by walking that whole index. Both queries need Convert to have run; before it they find no
 * agents.
 */
#include "player_state/tables/collection_data.h"

#include <algorithm>

#include "foundation/utils/collection_extension.h"
#include "player_state/tables/sheet.h"

namespace magpie {

std::vector<CollectionData::Entry> CollectionData::ReadRows(std::string_view text) {
  return Sheet(text).Read(Column{"agentId", &Entry::agentId}, Column{"seasonId", &Entry::seasonId},
                          Column{"pointNumber", &Entry::pointNumber});
}

void CollectionData::Convert() {
  for (const Entry& entry : _data) {
    CollectionExtension::AddWithLog(data, entry.agentId, entry);
  }
  // The index holds its own entries, so the imported rows are no longer needed.
  _data.clear();
}

int CollectionData::Entry::CompareTo(const Entry& other) const {
  if (pointNumber == other.pointNumber) {
    return 0;
  }
  return pointNumber < other.pointNumber ? -1 : 1;
}

std::vector<CollectionData::Entry> CollectionData::GetAgents(int seasonId) const {
  std::vector<Entry> agents;
  for (const auto& [id, agent] : data) {
    if (agent.seasonId == seasonId) {
      agents.push_back(agent);
    }
  }
  // Points of 30, 10 and 20 come out as 10, 20, 30. The sort is not stable, so agents with equal
  // points may come in either order.
  std::ranges::sort(agents, [](const Entry& a, const Entry& b) { return a.CompareTo(b) < 0; });
  return agents;
}

int CollectionData::MaxSeason() const {
  // Starting below 0 lets a table whose only season is 0 be told from an empty one.
  int highest = -1;
  for (const auto& [id, agent] : data) {
    highest = std::max(highest, agent.seasonId);
  }
  return highest;
}

}  // namespace magpie
