/*
 * Draws the object through the SpriteRenderer of its node and keeps the match highlight's sorting
 * order in step with it. OnCreated finds both renderers, the highlight through the parent node, so
 * it must run before Setup.
 */
#include "gameplay/objects/sprite_object_visual.h"

#include "engine/scene/sprite_renderer.h"

namespace magpie {

void SpriteObjectVisual::OnCreated() {
  _spriteRenderer = &GetNode().RequireComponent<SpriteRenderer>();
  _highLightMatch = GetNode().Parent()->Find<SpriteRenderer>("matchingHighLight");
}

void SpriteObjectVisual::Setup(int id, int orderSorting) {
  objectId = id;
  _spriteRenderer->SetSortingOrder(orderSorting);
  // An object at order 10 puts its highlight at 9.
  _highLightMatch->SetSortingOrder(orderSorting - 1);
}

void SpriteObjectVisual::SetupMaterial(std::shared_ptr<Material> material) {
  _spriteRenderer->GetMaterial().Share(std::move(material));
}

void SpriteObjectVisual::SetMaterialFloat(std::string_view field, float value) {
  _spriteRenderer->GetMaterial().SetFloat(field, value);
}

Task<const Sprite*> SpriteObjectVisual::GetSprite() {
  co_return _spriteRenderer->GetSprite();
}

}  // namespace magpie
