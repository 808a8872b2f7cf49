// A level object that moves by a skeleton.
#pragma once

#include "gameplay/objects/base_object_visual.h"

namespace magpie {

class SkeletonAnimation;

class SkeletonObjectVisual final : public BaseObjectVisual {
public:
  Vec2 Position() const override { return GetNode().Position(); }
  void Setup(int id, int orderSorting) override;
  void SetupMaterial(std::shared_ptr<Material> material) override;
  void SetMaterialFloat(std::string_view field, float value) override;
  // Writes three colour factors besides the fade, so both states must set all four values.
  void ChangeToBlackWhite(bool status) override;
  Task<const Sprite*> GetSprite() override;

private:
  void OnCreated() override;

  // Found in OnCreated, not owned.
  SkeletonAnimation* _skeletonAnimation = nullptr;
  // Null until GetSprite first gets a sprite; later calls return this one without waiting.
  const Sprite* _sprite = nullptr;
};

}  // namespace magpie
