/*
 * Narrows the clip that the state carries down, so that under nested masks only the intersection
 * of their boxes shows.
 */
#include "engine/ui/canvas/rect_mask.h"

namespace magpie {

void RectMask::Modify(CanvasState& state) const {
  const Rect own = state.toScreen.Bounds(_margin.Inside(GetRect().LocalRect()));
  state.clip = state.clip ? state.clip->Intersection(own) : own;
}

void RectMask::Configure(const Attributes& attributes) {
  UiComponent::Configure(attributes);
  _margin = Insets::Read(attributes, "margin");
}

}  // namespace magpie
