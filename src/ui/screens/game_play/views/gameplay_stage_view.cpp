/*
 * Shows an event's progress as a row of marks, gathered from the child nodes on creation. Setup
 * fixes how many are visible and unlit, after which UpdateUI lights those reached.
 */
#include "ui/screens/game_play/views/gameplay_stage_view.h"

#include "ui/screens/game_play/views/gameplay_stage_item_view.h"

namespace magpie {

void GameplayStageView::Setup(int maxStageNumber) {
  for (int stage = 0; const GameplayStageItemView* item : _items) {
    item->SetActive(stage++ < maxStageNumber);
    item->TurnOff();
  }
}

void GameplayStageView::UpdateUI(int currentStage) {
  for (int stage = 0; const GameplayStageItemView* item : _items) {
    // Stage 1 lights marks 0 and 1.
    if (stage++ <= currentStage) {
      item->TurnOn();
    } else {
      item->TurnOff();
    }
  }
}

void GameplayStageView::OnCreated() {
  _items = GetNode().GetComponentsInChildren<GameplayStageItemView>();
}

}  // namespace magpie
