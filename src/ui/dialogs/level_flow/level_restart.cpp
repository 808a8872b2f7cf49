/*
 * Reads the current level from the level manager and sends challenges through the energy entry,
 * other levels straight to PlayGame. PayAndPlay does not call CheckPrice itself.
 */
#include "ui/dialogs/level_flow/level_restart.h"

#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "gameplay/level/level_manager.h"
#include "ui/screens/home/challenges/challenge_entry.h"

namespace magpie {

bool LevelRestart::CheckPrice() {
  // Other level types stop at the first test, so their energy is never checked.
  return !LevelType::IsChallenge(SingleBehaviour::Of<LevelManager>().LvlType) ||
         ChallengeEntry::CheckEnergy();
}

void LevelRestart::PayAndPlay() {
  auto& levels = SingleBehaviour::Of<LevelManager>();
  if (LevelType::IsChallenge(levels.LvlType)) {
    ChallengeEntry::PayAndPlay(levels.LvlId, levels.LvlType);
  } else {
    levels.PlayGame(levels.LvlId, levels.LvlType).Forget();
  }
}

}  // namespace magpie
