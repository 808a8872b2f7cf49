// A text in the scene, set in a box around its node's position.
// Attributes: box (its size in world units), color, and those of Label and Renderer; Label's lengths are
// world units too. Animates: alpha.
#pragma once

#include "engine/scene/renderer.h"
#include "engine/text/label.h"

namespace magpie {

class WorldText : public Renderer, public Label {
public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  bool Animate(std::string_view property, float value) override;

private:
  void Configure(const Attributes& attributes) override;
  void OnDestroy() override { Unbind(); }
  void Draw(const DrawContext& context) override;

  Vec2 _box{1};
  Color _color;
};

}  // namespace magpie
