/*
 * Passes a ready-made time text and a dial share to two child widgets found on creation;
 * formatting is left to the caller.
 */
#include "ui/screens/game_play/views/gameplay_time_view.h"

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace magpie {

void GameplayTimeView::UpdateText(std::string_view text) {
  _textTime->SetText(text);
}

void GameplayTimeView::UpdateFiller(float amount) {
  _filler->SetFillAmount(amount);
}

void GameplayTimeView::OnCreated() {
  _textTime = Find<Text>("textTime");
  _filler = Find<Image>("filler");
}

}  // namespace magpie
