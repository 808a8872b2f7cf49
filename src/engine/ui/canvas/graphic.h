// Something that a canvas draws in its node's rectangle. Disabling it hides it alone, not the node's
// children.
//
// Attributes: color, alpha (replaces the colour's), material, raycast (whether it stops pointers).
// Animates: alpha.
#pragma once

#include "engine/assets/material.h"
#include "engine/core/color.h"
#include "engine/ui/canvas/ui_component.h"

namespace magpie {

class Graphic : public UiComponent {
public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  MaterialSlot& GetMaterial() { return _material; }
  const MaterialSlot& GetMaterial() const { return _material; }

  bool IsRaycastTarget() const override { return _isRaycastTarget; }
  void SetRaycastTarget(bool isRaycastTarget) { _isRaycastTarget = isRaycastTarget; }

  void Render(DrawList& list, const CanvasState& state) final;
  bool Animate(std::string_view property, float value) override;

protected:
  explicit Graphic(bool isRaycastTarget) : _isRaycastTarget(isRaycastTarget) {}

  void Configure(const Attributes& attributes) override;

  // `toScreen` starts from the node's own space (see RectTransform::LocalRect). The colour is the graphic's
  // own, faded by the groups above it. The list's clip is already set.
  virtual void Draw(DrawList& list, const Affine& toScreen, Color color) = 0;

private:
  Color _color;
  MaterialSlot _material;
  bool _isRaycastTarget;
};

}  // namespace magpie
