// A match level: two objects of a kind, tapped one after the other, are found together. Every pair is saved.
#pragma once

#include "gameplay/modes/base_level_controller.h"

namespace magpie {

class LevelMatchController final : public BaseLevelController {
public:
  using BaseLevelController::BaseLevelController;

  Task<> LoadLevel() override;
  // Always false: a pair is collected through the level manager, and a single object stays selectable.
  bool CollectObject(LevelObject& object) override;
  // The partner of the selected object, if there is one.
  Handle<LevelObject> GetRandomObjectInBound() override;
  void OnStartLevel(int requirementNumber, int levelInterval) override;
  void OnCompleted() override;

private:
  std::shared_ptr<PlayerProgressData> ObtainProgress() override;
  int FindsAtOnce() const override { return 2; }
  void CollectPair(LevelObject& first, LevelObject& second);

  Handle<LevelObject> _selectingObject;
};

}  // namespace magpie
