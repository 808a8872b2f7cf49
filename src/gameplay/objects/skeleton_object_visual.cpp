/*
 * Passes sorting order, material and shader values on to the SkeletonAnimation of its own node.
 * OnCreated looks that component up and the setters use it unchecked, so it must run before them.
 */
#include "gameplay/objects/skeleton_object_visual.h"

#include "engine/scene/animation/skeleton_animation.h"

namespace magpie {

void SkeletonObjectVisual::OnCreated() {
  _skeletonAnimation = &GetNode().RequireComponent<SkeletonAnimation>();
}

void SkeletonObjectVisual::Setup(int id, int orderSorting) {
  objectId = id;
  _skeletonAnimation->SetSortingOrder(orderSorting);
}

void SkeletonObjectVisual::SetupMaterial(std::shared_ptr<Material> material) {
  _skeletonAnimation->GetMaterial().Share(std::move(material));
}

void SkeletonObjectVisual::SetMaterialFloat(std::string_view field, float value) {
  _skeletonAnimation->GetMaterial().SetFloat(field, value);
}

// The three factors stay in the material: writing COLOR_FADE alone later leaves them as last set
// here.
void SkeletonObjectVisual::ChangeToBlackWhite(bool status) {
  SetMaterialFloat("_RFactor", status ? 0.5f : 2);
  SetMaterialFloat("_GFactor", status ? 0.1f : 2);
  SetMaterialFloat("_BFactor", status ? 0.6f : 2);
  SetMaterialFloat(COLOR_FADE, status ? 0 : 1);
}

// A null result is not kept, so the next call asks the base class again.
Task<const Sprite*> SkeletonObjectVisual::GetSprite() {
  if (!_sprite) _sprite = co_await BaseObjectVisual::GetSprite();
  co_return _sprite;
}

}  // namespace magpie
