// Shows a sprite in the scene, at its own size around its pivot.
// Attributes: sprite, color, size (world units, in place of the sprite's own; without a sprite it gives a
// plain rectangle), mask (for a plain rectangle: the name of a sibling with a SpriteMask), and those of
// Renderer. Animates: alpha.
#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/renderer.h"

namespace magpie {

class SpriteMask;
struct Sprite;

class SpriteRenderer : public Renderer {
public:
  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { _sprite = sprite; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetSize(Vec2 size) { _size = size; }

  // In the node's own space.
  Rect LocalBounds() const;

  bool Animate(std::string_view property, float value) override;

protected:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  void Draw(const DrawContext& context) override;

private:
  const Sprite* _sprite = nullptr;
  Color _color;
  std::optional<Vec2> _size;
  std::string _maskName;
  Handle<SpriteMask> _mask;
};

}  // namespace magpie
