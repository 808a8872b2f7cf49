/*
 * Holds the surface's size, focus and pause state and raises events on real changes alone, with
 * two causes of pause merged into one signal.
 */
#include "engine/core/display.h"

#include <utility>

#include "engine/core/app_local.h"

namespace magpie {

Display& Display::Current() {
  return AppLocal<Display>();
}

Rect Display::Viewport() const {
  // On a 1920 by 1080 surface the width is ceil(607.5) = 608 and the left edge is 656.
  const float width = std::min(_size.x, std::ceil(_size.y * REFERENCE_SIZE.x / REFERENCE_SIZE.y));
  const float left = std::floor((_size.x - width) / 2);
  return {{left, 0}, {left + width, _size.y}};
}

void Display::SetSize(Vec2 pixels) {
  _size = Max(pixels, Vec2(1));
}

void Display::SetFocused(bool isFocused) {
  if (std::exchange(_isFocused, isFocused) != isFocused) focusChanged.Invoke(isFocused);
}

void Display::SetPaused(bool isPaused) {
  SetCauseOfPause(_isPaused, isPaused);
}

void Display::SetCovered(bool isCovered) {
  SetCauseOfPause(_isCovered, isCovered);
}

void Display::SetCauseOfPause(bool& cause, bool holds) {
  const bool wasHeld = _isPaused || _isCovered;
  cause = holds;
  // While one cause holds, a change of the other raises nothing.
  if ((_isPaused || _isCovered) != wasHeld) pauseChanged.Invoke(!wasHeld);
}

}  // namespace magpie
