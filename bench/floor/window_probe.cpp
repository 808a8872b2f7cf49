// Watches an unchanged program's window from outside, through LD_PRELOAD. It gives the program a desktop with
// room for 1080 x 1920, and prints a line when the window first shows more than one colour. From then on the
// window counts as minimised, and every frame that it still shows is another line. A second later the probe
// asks the program to quit.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

constexpr SDL_Rect DESKTOP{0, 0, 3840, 2160};
constexpr Uint32 MINIMISED_MILLISECONDS = 1000;

bool s_isMinimised = false;

bool ShowsAPicture(SDL_Window* window) {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  std::array<uint32_t, DESKTOP.h> column{};
  glReadPixels(width / 2, 0, 1, height, GL_RGBA, GL_UNSIGNED_BYTE, column.data());
  const auto end = column.begin() + height;
  return std::adjacent_find(column.begin(), end, std::not_equal_to()) != end;
}

Uint32 Quit(Uint32 /*interval*/, void* /*context*/) {
  SDL_Event event{.type = SDL_QUIT};
  SDL_PushEvent(&event);
  return 0;
}

}  // namespace

int SDL_GetDisplayUsableBounds(int /*displayIndex*/, SDL_Rect* rect) {
  *rect = DESKTOP;
  return 0;
}

Uint32 SDL_GetWindowFlags(SDL_Window* /*window*/) {
  return SDL_WINDOW_OPENGL | (s_isMinimised ? SDL_WINDOW_MINIMIZED : SDL_WINDOW_SHOWN);
}

// Off screen there is nothing to swap.
void SDL_GL_SwapWindow(SDL_Window* window) {
  if (!s_isMinimised && !ShowsAPicture(window)) return;
  std::puts("frame");
  std::fflush(stdout);
  if (!s_isMinimised) SDL_AddTimer(MINIMISED_MILLISECONDS, Quit, nullptr);
  s_isMinimised = true;
}
