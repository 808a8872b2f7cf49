/*
 * Guards and charges the entry to a challenge level. The two steps are separate: PayAndPlay does
 * not look at the balance, so a caller has to ask CheckEnergy first.
 */
#include "ui/screens/home/challenges/challenge_entry.h"

#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/localization/localization_utils.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {

bool ChallengeEntry::CheckEnergy() {
  if (Singleton::Of<DataManager>().IsEnoughMoney(MoneyType::ENERGY, ENERGY_COST)) return true;
  ToastUtils::Show(LocalizationUtils::GetCommon("Not_enough_energy"), ToastUtils::DURATION_MEDIUM);
  return false;
}

void ChallengeEntry::PayAndPlay(int levelId, int levelType) {
  LevelManager& levels = SingleBehaviour::Of<LevelManager>();
  // Tested before anything is taken, so a second tap while a level is loading costs no energy.
  if (levels.IsLoading()) return;
  DataManager& data = Singleton::Of<DataManager>();
  data.SubMoney(MoneyType::ENERGY, ENERGY_COST);
  data.Tracking.OnSpendMoney(MoneyType::ENERGY, ENERGY_COST,
                             LocalizationUtils::GetTrackingModeName(levelType), {});
  levels.PlayGame(levelId, levelType).Forget();
}

}  // namespace magpie
