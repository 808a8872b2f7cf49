/*
 * Boils the inherited state down to one Draw call of the subclass, with the clip set and the alpha
 * multiplied by that of the groups above.
 */
#include "engine/ui/canvas/graphic.h"

#include "engine/assets/attributes.h"
#include "engine/render/draw_list.h"

namespace magpie {

void Graphic::Render(DrawList& list, const CanvasState& state) {
  const float alpha = _color.a * state.alpha;
  // The cross product is zero when an axis has no length or both lie on one line, so the rectangle
  // would cover no area.
  const bool isSquashed = Cross(state.toScreen.xAxis, state.toScreen.yAxis) == 0;
  if (alpha <= 0 || isSquashed) return;
  list.SetClip(state.clip);
  Draw(list, state.toScreen, _color.WithAlpha(alpha));
}

bool Graphic::Animate(std::string_view property, float value) {
  if (property != "alpha") return false;
  SetAlpha(value);
  return true;
}

void Graphic::Configure(const Attributes& attributes) {
  UiComponent::Configure(attributes);
  _color = attributes.GetColor("color", _color);
  // Read after the colour, whose own alpha stays when the attribute is absent.
  _color.a = attributes.GetFloat("alpha", _color.a);
  _material.Share(attributes.GetAsset<Material>("material"));
  _isRaycastTarget = attributes.GetBool("raycast", _isRaycastTarget);
}

}  // namespace magpie
