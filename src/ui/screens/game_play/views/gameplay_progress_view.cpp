#include "ui/screens/game_play/views/gameplay_progress_view.h"

#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace magpie {

void GameplayProgressView::UpdateUI(float progress, std::string_view text) {
  _filling.Kill();
  _filler->SetFillAmount(progress);
  _textProgress->SetText(text);
}

Task<> GameplayProgressView::PlayAnimationProgress(float progress) {
  _filling.Kill();
  if (progress <= 0) {
    _filler->SetFillAmount(0);
    co_return;
  }
  _filling = DoFillAmount(*_filler, progress, progress);
  // Awaiting the tween itself would cancel the caller when a find cuts it short.
  co_await WaitUntil([this] { return !_filling.IsActive(); }, *this);
}

void GameplayProgressView::OnCreated() {
  _filler = Find<Image>("filler");
  _textProgress = Find<Text>("textProgress");
}

}  // namespace magpie
