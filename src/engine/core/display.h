// The surface that the game is shown on, and whether the player is looking at it. The device sets these.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace magpie {

class Display {
public:
  // The widest shape that the game is laid out for; a wider window gets bars at its sides.
  static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

  static Display& Current();

  // Pixels.
  Vec2 Size() const { return _size; }
  // The part of the surface that the game fills, in whole pixels from the bottom left.
  Rect Viewport() const;
  void SetSize(Vec2 pixels);

  // Each raises its event when the value changes.
  void SetFocused(bool isFocused);
  void SetPaused(bool isPaused);
  // A full-screen advert pauses the game too. It resumes only when neither that nor the device holds it.
  void SetCovered(bool isCovered);

  Event<bool> focusChanged;
  Event<bool> pauseChanged;

private:
  void SetCauseOfPause(bool& cause, bool holds);

  Vec2 _size = REFERENCE_SIZE;
  bool _isFocused = true;
  bool _isPaused = false;
  bool _isCovered = false;
};

}  // namespace magpie
