// One run of the daily event: the day's five stages back to back. The time that they take decides the stars.
#pragma once

#include "gameplay/modes/base_level_controller.h"

namespace magpie {

class LevelEventDailyController final : public BaseLevelController {
public:
  // Counts as a run of the open day.
  LevelEventDailyController(int abLevelId, int level, int levelType, magpie::LevelManager& levelManager);

  Task<bool> Initialize() override;
  Task<> LoadLevel() override;
  bool CollectObject(LevelObject& object) override { return CollectUnsaved(object); }
  void OnCompleted() override;

private:
  void FinishRun() const;
  Task<> LoadNextStage();
  Task<> ChangeScene();

  // From 0.
  int _currentStage = 0;
  // The day of the cycle.
  int _currentLevel = 0;
};

}  // namespace magpie
