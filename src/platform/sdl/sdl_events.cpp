/*
 * Empties SDL's event queue and turns what matters to the engine into queued input or a change of
 * the display's state. Pump sorts the events by type: window events go to HandleWindow, and
 * pointer events pass IsEcho before HandlePointer turns them into presses, moves and lifts. Press
 * and Lift keep the list of fingers that are down, so that CancelFingers can end them when the
 * window loses focus or is minimised. Positions leave here in pixels counted from the bottom left,
 * whereas SDL counts from the top left.
 */
#include "platform/sdl/sdl_events.h"

#include <optional>

#include <SDL.h>

#include "engine/core/display.h"
#include "engine/core/input.h"
#include "platform/sdl/sdl_window.h"

namespace magpie {
namespace {

// No touch screen numbers a finger like this.
constexpr std::int64_t MOUSE_FINGER = -1;

std::optional<Key> KeyOf(SDL_Keycode code) {
  // A key code names the key without Shift. Where plus is Shift and equals, the press arrives as
  // SDLK_EQUALS, so that zooms in too.
  constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
      {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},      {SDLK_PLUS, Key::ZoomIn},    {SDLK_EQUALS, Key::ZoomIn},
      {SDLK_KP_PLUS, Key::ZoomIn}, {SDLK_MINUS, Key::ZoomOut},  {SDLK_KP_MINUS, Key::ZoomOut},
      {SDLK_RETURN, Key::Enter},   {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
  };
  for (const auto& [known, key] : KEYS) {
    if (known == code) return key;
  }
  return std::nullopt;
}

// SDL also reports each touch as the mouse, and may report the mouse as a touch.
bool IsEcho(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.which == SDL_TOUCH_MOUSEID;
    // Only the two indirect kinds of device rank above DIRECT. One that SDL cannot classify ranks
    // below it and is let through.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A laptop's touch pad has fingers too, but they are not on the window.
      return event.tfinger.touchId == SDL_MOUSE_TOUCHID ||
             SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    default:
      return false;
  }
}

}  // namespace

SdlEvents::Outcome SdlEvents::Pump() {
  Outcome outcome;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        outcome.shouldQuit = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        Display::Current().SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
        break;
      case SDL_WINDOWEVENT:
        HandleWindow(event.window, outcome);
        break;
      case SDL_TEXTINPUT:
        Input::Current().QueueText(event.text.text);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (const auto key = KeyOf(event.key.keysym.sym)) {
          Input::Current().QueueKey(*key, event.type == SDL_KEYDOWN);
        }
        break;
      default:
        if (!IsEcho(event)) HandlePointer(event);
    }
  }
  // The size is read anew on each pump, so it is set even when no resize event came.
  Display::Current().SetSize(_window.PixelSize());
  return outcome;
}

void SdlEvents::HandlePointer(const SDL_Event& event) {
  Input& input = Input::Current();
  switch (event.type) {
    case SDL_FINGERDOWN:
      Press(event.tfinger.fingerId, FractionToScreen(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      input.QueueMove(event.tfinger.fingerId, FractionToScreen(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      Lift(event.tfinger.fingerId);
      break;
    case SDL_MOUSEMOTION:
      // Remembered without a button down too, because a turn of the wheel is queued at this
      // position.
      _mousePosition = PointToScreen(event.motion.x, event.motion.y);
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0) input.QueueMove(MOUSE_FINGER, _mousePosition);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_MIDDLE) {
        input.QueueKey(Key::MiddleMouse, event.button.state == SDL_PRESSED);
      } else if (event.button.button == SDL_BUTTON_LEFT && event.button.state == SDL_PRESSED) {
        Press(MOUSE_FINGER, PointToScreen(event.button.x, event.button.y));
      } else if (event.button.button == SDL_BUTTON_LEFT) {
        Lift(MOUSE_FINGER);
      }
      break;
    case SDL_MOUSEWHEEL:
      input.QueueWheel(_mousePosition, event.wheel.preciseY);
      break;
    default:
      break;
  }
}

void SdlEvents::HandleWindow(const SDL_WindowEvent& event, Outcome& outcome) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      _hasFocus = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      if (!_hasFocus) CancelFingers();
      Display::Current().SetFocused(_hasFocus);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // Minimising may also take the focus away. Whichever comes second finds no finger left in
      // the list, so none is cancelled twice.
      CancelFingers();
      Display::Current().SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      // A window that is back both ends the pause and needs drawing, hence the fall through to
      // shouldRedraw.
      Display::Current().SetPaused(false);
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      outcome.shouldRedraw = true;
      break;
    default:
      break;
  }
}

void SdlEvents::Press(std::int64_t finger, Vec2 position) {
  _fingersDown.push_back(finger);
  Input::Current().QueueDown(finger, position);
}

void SdlEvents::Lift(std::int64_t finger) {
  std::erase(_fingersDown, finger);
  Input::Current().QueueUp(finger);
}

// Their lifting will be reported to another window.
void SdlEvents::CancelFingers() {
  for (const std::int64_t finger : _fingersDown) Input::Current().QueueCancel(finger);
  _fingersDown.clear();
}

// SDL's y grows downwards and the engine's upwards. In a window of 720 by 1280 pixels, the
// fractions 0.25 and 0.25 give (180, 960).
Vec2 SdlEvents::FractionToScreen(float x, float y) const {
  return Vec2(x, 1 - y) * _window.PixelSize();
}

// Going through fractions cancels the density: with 360 by 640 points on 720 by 1280 pixels, the
// point (90, 160) becomes 0.25 and 0.25, then (180, 960). PointSize is at least 1 each way, so
// this never divides by zero.
Vec2 SdlEvents::PointToScreen(int x, int y) const {
  const Vec2 fraction = Vec2(x, y) / _window.PointSize();
  return FractionToScreen(fraction.x, fraction.y);
}

}  // namespace magpie
