// A cell of the collection's list: a row of cards, of which those without an agent are hidden.
#pragma once

#include <vector>

#include "engine/ui/scrolling/list_cell.h"
#include "foundation/utils/ordered_map.h"
#include "ui/dialogs/collection/collection_item_data.h"

namespace magpie {

class CardItemView;

class CollectionCardItemView final : public ListCell {
public:
  // `playerData` holds an AgentState by agent id; an agent that it lacks is locked.
  void Setup(const CollectionItemData& data, const OrderedMap<int, int>& playerData);

private:
  void OnCreated() override;

  std::vector<CardItemView*> _items;
};

}  // namespace magpie
