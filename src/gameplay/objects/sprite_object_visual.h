// A level object that is one sprite. The match highlight, a sibling of its node, lies just behind it.
#pragma once

#include "gameplay/objects/base_object_visual.h"

namespace magpie {

class SpriteRenderer;

class SpriteObjectVisual final : public BaseObjectVisual {
public:
  Vec2 Position() const override { return GetNode().Position(); }
  void Setup(int id, int orderSorting) override;
  void SetupMaterial(std::shared_ptr<Material> material) override;
  void SetMaterialFloat(std::string_view field, float value) override;
  void ChangeToBlackWhite(bool status) override { SetMaterialFloat(COLOR_FADE, status ? 0 : 1); }
  Task<const Sprite*> GetSprite() override;

private:
  void OnCreated() override;

  SpriteRenderer* _spriteRenderer = nullptr;
  SpriteRenderer* _highLightMatch = nullptr;
};

}  // namespace magpie
