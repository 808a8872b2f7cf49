/*
 * Plays a challenge level inside a single camera bound, number 0, which is set only once the scene
 * has loaded. Beginning and running out of time each just open a dialog. Completion is stored
 * under the challenge group derived from the level type, and then the win dialog opens.
 */
#include "gameplay/modes/level_challenge_controller.h"

#include "foundation/instances/singleton.h"
#include "foundation/utils/level_extension.h"
#include "gameplay/bounds/level_bound_controller.h"
#include "player_state/data_manager.h"
#include "ui/screens/root/constant_ui.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {

Task<> LevelChallengeController::LoadLevel() {
  if (co_await LoadScene()) levelBoundController->SetBounder(0);
}

void LevelChallengeController::OnStartLevel(int requirementNumber, int levelInterval) {
  OpenDialog(ConstantUI::MODAL_LEVEL_BEGIN, {LevelType, requirementNumber, levelInterval});
}

void LevelChallengeController::OnTimeUp() {
  OpenDialog(ConstantUI::MODAL_TIME_UP);
}

void LevelChallengeController::OnCompleted() {
  Singleton::Of<DataManager>().Level.OnCompletedChallengeLevel(
      levelId, LevelExtension::GetChallengeGroupId(LevelType));
  OpenWinDialog(ConstantUI::MODAL_WIN);
}

void LevelChallengeController::ShowComingSoon() const {
  ToastUtils::Show("COMING SOON!");
}

}  // namespace magpie
