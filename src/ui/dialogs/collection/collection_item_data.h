// One row of the collection's list.
#pragma once

#include <vector>

namespace magpie {

struct CollectionItemData {
  static constexpr size_t CARDS_PER_ROW = 4;

  // Agent ids.
  std::vector<int> itemIds;
};

}  // namespace magpie
