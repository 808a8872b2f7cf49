/*
 * Opens a window with its OpenGL ES context, on the desktop or unseen, and reports its sizes. The
 * order matters: hints are set before the SdlWindow is constructed, because its _video member
 * starts SDL's video part, which picks the driver. Create then sets the context's attributes,
 * opens the window and starts the context on it. Destruction runs the other way, context first and
 * video part last.
 */
#include "platform/sdl/sdl_window.h"

#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/display.h"
#include "engine/core/log.h"
#include "platform/system/environment.h"

namespace magpie {
namespace {

constexpr Vec2 FULL_SIZE = Display::REFERENCE_SIZE;
constexpr Vec2 SMALLEST_SIZE = FULL_SIZE / 6.0f;
// Leaves room for the title bar.
constexpr float DESKTOP_SHARE = 0.9f;
constexpr int ADAPTIVE_SYNC = -1;
constexpr int VERTICAL_SYNC = 1;

// Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
void ChooseDesktopDriver() {
  if (!EnvironmentVariable("SDL_VIDEODRIVER").empty() || SDL_GetPlatform() != std::string_view("Linux")) {
    return;
  }
  const bool hasX11 = !EnvironmentVariable("DISPLAY").empty();
  const bool hasWayland = !EnvironmentVariable("WAYLAND_DISPLAY").empty();
  if (!hasX11 && !hasWayland) {
    throw std::runtime_error("Cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  // SDL tries the names from left to right, so with both set Wayland's own driver serves only when
  // X11 fails.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
}

Vec2 SizeThatFitsDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
    return FULL_SIZE / 2.0f;
  }
  // The tighter side decides, so the proportions stay. Were FULL_SIZE 1000 by 2000 and the usable
  // desktop 1920 by 1000, room would be 1.728 and 0.45, and the window 450 by 900. A desktop with
  // plenty of room gives FULL_SIZE, and a tiny one SMALLEST_SIZE even if that does not fit.
  const Vec2 room = Vec2(desktop.w, desktop.h) * DESKTOP_SHARE / FULL_SIZE;
  return Max(SMALLEST_SIZE, FULL_SIZE * std::min({room.x, room.y, 1.0f}));
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::OpenOnDesktop(const char* title) {
  ChooseDesktopDriver();
  SDL_SetHint(SDL_HINT_APP_NAME, title);
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  // Otherwise SDL asks the X11 window manager to turn off its compositor for this window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  std::unique_ptr<SdlWindow> window(new SdlWindow);
  window->Create(title, SizeThatFitsDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window->_window.get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
  // This acts on the current context, so it has to follow Create. Drivers without adaptive sync
  // refuse it and are asked for plain vertical sync.
  if (SDL_GL_SetSwapInterval(ADAPTIVE_SYNC) != 0) {
    SDL_GL_SetSwapInterval(VERTICAL_SYNC);
  }
  return window;
}

std::unique_ptr<SdlWindow> SdlWindow::OpenOffscreen(Vec2 size) {
  // At a lower priority, a driver named in the environment would win over this one.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody reads this window's events, so a signal that SDL turned into one would be lost.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<SdlWindow> window(new SdlWindow);
  window->Create("", size, SDL_WINDOW_HIDDEN);
  return window;
}

void SdlWindow::Create(const char* title, Vec2 size, std::uint32_t flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  _window = {SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                              static_cast<int>(size.y), flags | SDL_WINDOW_OPENGL),
             SDL_DestroyWindow};
  if (!_window) {
    ThrowSdlError("Cannot open a window with OpenGL ES 3");
  }
  _context = {SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext};
  if (!_context) {
    ThrowSdlError("Cannot start OpenGL ES 3");
  }
}

void SdlWindow::SetIcon(const std::filesystem::path& png) {
  if (SDL_Surface* icon = IMG_Load(png.c_str())) {
    SDL_SetWindowIcon(_window.get(), icon);
    SDL_FreeSurface(icon);
  } else {
    Log::Warning(fmt::format("The window has no icon: {}", SDL_GetError()));
  }
}

Vec2 SdlWindow::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window.get(), &width, &height);
  return Max(Vec2(width, height), Vec2(1));
}

Vec2 SdlWindow::PointSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_window.get(), &width, &height);
  // SdlEvents::PointToScreen divides by this, so neither side may be zero.
  return Max(Vec2(width, height), Vec2(1));
}

bool SdlWindow::IsVisible() const {
  return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void SdlWindow::Present() {
  SDL_GL_SwapWindow(_window.get());
}

}  // namespace magpie

#if __has_feature(address_sanitizer)
// The graphics driver keeps some memory in its globals, which the leak check takes for lost once the driver
// is unloaded. So under the sanitizers no library is.
extern "C" int dlclose(void* /*library*/) {
  // Zero means success, so callers go on as if the library were closed.
  return 0;
}
#endif
