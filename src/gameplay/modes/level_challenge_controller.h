// A level of one of the four challenges. Its opening dialog starts the countdown.
#pragma once

#include "gameplay/modes/base_level_controller.h"

namespace magpie {

class LevelChallengeController final : public BaseLevelController {
public:
  using BaseLevelController::BaseLevelController;

  Task<> LoadLevel() override;
  bool CollectObject(LevelObject& object) override { return CollectUnsaved(object); }
  void OnStartLevel(int requirementNumber, int levelInterval) override;
  void OnTimeUp() override;
  void OnCompleted() override;
  void ShowComingSoon() const override;
};

}  // namespace magpie
