/*
 * Measures and draws a label: the preferred width is taken from the text alone, the height from
 * the current width, so a later change of width makes the layout stale.
 */
#include "engine/ui/widgets/text.h"

namespace magpie {

std::optional<float> Text::PreferredSize(Axis axis) {
  if (axis == Axis::Horizontal) return Measure().x;
  // Remembered so that OnRectChanged can tell when this height no longer fits.
  _measuredWidth = GetRect().Size().x;
  return Measure(*_measuredWidth).y;
}

void Text::OnRectChanged() {
  if (_measuredWidth && _measuredWidth != GetRect().Size().x) InvalidateLayout();
}

void Text::Configure(const Attributes& attributes) {
  Graphic::Configure(attributes);
  ConfigureLabel(attributes);
}

void Text::OnDestroy() {
  Graphic::OnDestroy();
  Unbind();
}

void Text::Draw(DrawList& list, const Affine& toScreen, Color color) {
  DrawLabel(list, GetRect().LocalRect(), toScreen, color);
}

}  // namespace magpie
