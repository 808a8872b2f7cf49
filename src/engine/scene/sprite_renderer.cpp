/*
 * Draws a sprite, a plain rectangle or a rectangle with a hole, all from the same local bounds.
 * Configure only stores the mask's name and OnCreated looks it up, because Template configures a
 * component before the nodes that follow it exist. Draw tests for a sprite first, so a mask has no
 * effect beside one.
 */
#include "engine/scene/sprite_renderer.h"

#include "engine/assets/attributes.h"
#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/scene/sprite_mask.h"

namespace magpie {

Rect SpriteRenderer::LocalBounds() const {
  if (!_size) return _sprite ? _sprite->Bounds() : Rect{};
  const Vec2 pivot = _sprite ? _sprite->pivot : Vec2(0.5f);
  // The pivot is a fraction of the size: (4, 2) around the middle runs from (-2, -1) to (2, 1).
  return {-pivot * *_size, (1.0f - pivot) * *_size};
}

bool SpriteRenderer::Animate(std::string_view property, float value) {
  if (property != "alpha") return false;
  _color.a = value;
  return true;
}

void SpriteRenderer::Configure(const Attributes& attributes) {
  Renderer::Configure(attributes);
  _sprite = attributes.GetSprite("sprite");
  _color = attributes.GetColor("color");
  if (attributes.Has("size")) _size = attributes.GetVec2("size");
  _maskName = attributes.GetString("mask");
}

void SpriteRenderer::OnCreated() {
  if (!_maskName.empty() && GetNode().Parent()) _mask = GetNode().Parent()->Find<SpriteMask>(_maskName);
}

void SpriteRenderer::Draw(const DrawContext& context) {
  const Rect bounds = LocalBounds();
  const Affine& toWorld = GetNode().LocalToWorld();
  if (_color.a <= 0 || bounds.IsEmpty() || !toWorld.Bounds(bounds).Overlaps(context.view)) return;

  const Affine toScreen = context.worldToScreen * toWorld;
  if (_sprite) {
    context.list.AddSprite(*_sprite, bounds, toScreen, _color, GetMaterial().Get());
  } else if (_mask && _mask->IsActiveAndEnabled()) {
    // The mask fills an upright screen rectangle, so a turned node gets the box around its
    // corners.
    _mask->FillAround(context, toScreen.Bounds(bounds), _color);
  } else {
    context.list.AddRect(bounds, toScreen, _color);
  }
}

}  // namespace magpie
