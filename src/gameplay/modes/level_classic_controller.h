// A story level. Every find is saved, and the map's four areas open one by one as the finds add up.
#pragma once

#include <array>

#include "gameplay/modes/base_level_controller.h"

namespace magpie {

class LevelClassicController final : public BaseLevelController {
public:
  using BaseLevelController::BaseLevelController;

  // The finds with which each area is done.
  static constexpr std::array AREA_THRESHOLDS{20, 50, 100, 175};

  // The area that a player with that many finds has reached.
  static int GetStage(int progressNumber);
  int GetProgressNumber() const { return GetLevelRequirementNumber() - GetRemainTargetNumber(); }

  Task<> LoadLevel() override;
  bool CollectObject(LevelObject& object) override;
  void OnActiveBooster(BoosterType boosterType) override;
  void OnDeactiveBooster(BoosterType boosterType) override;
  void OnCompleted() override;
  bool PrepareGlideToArea() override { return true; }

private:
  std::shared_ptr<PlayerProgressData> ObtainProgress() override;
  void SetupMap();
  void OpenMap();
  void OpenRating() const;
  void ShowModalNewArea();

  int _currentArea = -1;
  // The new-area dialog does not interrupt a compass or a magnet.
  bool _isShowingBooster = false;
  bool _isShowNewArea = false;
};

}  // namespace magpie
