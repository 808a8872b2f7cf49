// A level of the weekly collection event. The whole scene is loaded once and played area by area; each area
// is won on its own and raises the season's progress.
#pragma once

#include "gameplay/modes/base_level_controller.h"

namespace magpie {

class LevelEventZereveController final : public BaseLevelController {
public:
  using BaseLevelController::BaseLevelController;

  Task<> LoadLevel() override;
  bool CollectObject(LevelObject& object) override { return CollectUnsaved(object); }
  void OnCompleted() override { CompleteArea().Forget(); }
  bool PrepareGlideToArea() override;
  bool HasNextArea() const override;
  void OpenNextArea() override { PlayNextArea().Forget(); }

private:
  Task<> OpenNewMap();
  void ShowModalNewArea() const;
  void ResetCameraBounder() const;
  Task<> CompleteArea();
  Task<> PlayNextArea();

  int _currentStage = 0;
};

}  // namespace magpie
