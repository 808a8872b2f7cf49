/*
 * Switches two child nodes from one flag, so that they never show together.
 */
#include "ui/dialogs/level_flow/level_round_item.h"

namespace magpie {

void LevelRoundItem::OnCreated() {
  _on = Find("on");
  _off = Find("off");
}

void LevelRoundItem::SetOn(bool status) {
  _on->SetActive(status);
  _off->SetActive(!status);
}

}  // namespace magpie
