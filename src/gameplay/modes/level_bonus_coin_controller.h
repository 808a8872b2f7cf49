// A bonus-coin level, against the clock. Each find earns a coin, and the coins are paid when the level ends:
// with the last find, or when the player turns down more time. Loading it spends the story points that opened
// it.
#pragma once

#include "foundation/messaging/subscription.h"
#include "gameplay/modes/base_level_controller.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class LevelBonusCoinController final : public BaseLevelController {
public:
  using BaseLevelController::BaseLevelController;

  Task<> LoadLevel() override;
  bool CollectObject(LevelObject& object) override;
  void OnStartLevel(int requirementNumber, int levelInterval) override;
  void OnTimeUp() override;
  void OnCompleted() override;

private:
  void OnMissOutBonusTime(int levelType, bool watchedAdvert);

  Resource _reward = Resource::Coins(0);
  ISubscription _onMissOutBonusTime;
};

}  // namespace magpie
