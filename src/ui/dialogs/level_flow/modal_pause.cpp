/*
 * Runs the pause menu's three buttons, each of which goes through Close before it acts on the
 * level. Close waits for the dialog to go and only then sets the time scale back to 1, so what
 * follows it starts in normal time.
 */
#include "ui/dialogs/level_flow/modal_pause.h"

#include "engine/core/frame_time.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "foundation/constants/level_type.h"
#include "gameplay/level/level_manager.h"
#include "ui/dialogs/level_flow/level_restart.h"
#include "ui/screens/home/challenges/challenge_entry.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void ModalPause::OnCreated() {
  _btnHome = Find<Button>("btnHome");
  _btnRetry = Find<Button>("btnRetry");
  _btnContinue = Find<Button>("btnContinue");
}

Task<> ModalPause::Initialize(ViewArgs /*args*/) {
  Find<Text>("textEnergy")->SetNumber(ChallengeEntry::ENERGY_COST);
  Find("energyCost")->SetActive(LevelType::IsChallenge(Levels().LvlType));
  UIExtension::AddListener(_btnHome, [this] { OnClickHome().Forget(); });
  UIExtension::AddListener(_btnRetry, [this] { OnClickRetry().Forget(); });
  UIExtension::AddListener(_btnContinue, [this] { OnClickContinue().Forget(); });
  return {};
}

Task<> ModalPause::Close() {
  co_await UIExtension::CloseModal(*this);
  FrameTime::SetScale(1);
}

Task<> ModalPause::OnClickHome() {
  co_await Close();
  co_await Levels().GotoHome();
}

Task<> ModalPause::OnClickRetry() {
  // Checked while the menu is still open: on failure the menu stays and the time scale is
  // untouched. Payment waits until after the close.
  if (!LevelRestart::CheckPrice()) co_return;
  co_await Close();
  LevelRestart::PayAndPlay();
}

Task<> ModalPause::OnClickContinue() {
  co_await Close();
  Levels().ChangeState(GameState::PLAY);
}

}  // namespace magpie
