// A level of the black-and-white event: the whole scene is grey, and what is found colours in and stays.
#pragma once

#include "engine/assets/material.h"
#include "gameplay/modes/base_level_controller.h"

namespace magpie {

class LevelBlackWhiteController final : public BaseLevelController {
public:
  using BaseLevelController::BaseLevelController;

  // Fails before anything is shown when the grey material is missing.
  Task<> LoadLevel() override;
  Task<> LoadObject(LevelObjectData objectData, Handle<Node> parent) override;
  bool CollectObject(LevelObject& object) override { return CollectUnsaved(object); }
  void OnCompleted() override;
  void ShowComingSoon() const override;

private:
  Task<> LoadMaterial();

  std::shared_ptr<Material> _bwMaterial;
};

}  // namespace magpie
