// Hands the window's events to the running engine: fingers, the mouse as one more finger, the wheel, keys,
// typed text, size, focus and pause. A minimised window counts as paused.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace magpie {

class SdlWindow;

class SdlEvents {
public:
  // What is left for the main loop to do.
  struct Outcome {
    // The window was closed, or the process got SIGTERM or SIGINT.
    bool shouldQuit = false;
    // The window has lost what it showed.
    bool shouldRedraw = false;
  };

  explicit SdlEvents(const SdlWindow& window) : _window(window) {}

  Outcome Pump();
  bool HasFocus() const { return _hasFocus; }

private:
  void HandlePointer(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event, Outcome& outcome);
  void Press(std::int64_t finger, Vec2 position);
  void Lift(std::int64_t finger);
  void CancelFingers();
  // From fractions of the window, and from its points; both count from the top left.
  Vec2 FractionToScreen(float x, float y) const;
  Vec2 PointToScreen(int x, int y) const;

  const SdlWindow& _window;
  std::vector<std::int64_t> _fingersDown;
  Vec2 _mousePosition{0};
  bool _hasFocus = true;
};

}  // namespace magpie
