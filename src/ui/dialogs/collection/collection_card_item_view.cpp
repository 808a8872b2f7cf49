/*
 * Spreads one row of agent ids over the cell's cards, looking up each agent's state on the way.
 */
#include "ui/dialogs/collection/collection_card_item_view.h"

#include "player_state/events/player_event_zereve_data.h"
#include "ui/dialogs/collection/card_item_view.h"

namespace magpie {

void CollectionCardItemView::OnCreated() {
  _items = GetNode().GetComponentsInChildren<CardItemView>();
}

void CollectionCardItemView::Setup(const CollectionItemData& data, const OrderedMap<int, int>& playerData) {
  for (size_t slot = 0; slot < _items.size(); ++slot) {
    const bool hasAgent = slot < data.itemIds.size();
    // Set both ways, as a reused cell may have hidden this card before. A row of three ids hides
    // slot 3.
    _items[slot]->SetActive(hasAgent);
    if (!hasAgent) continue;
    const int* state = playerData.TryGet(data.itemIds[slot]);
    _items[slot]->Setup(data.itemIds[slot], state ? *state : AgentState::LOCK).Forget();
  }
}

}  // namespace magpie
