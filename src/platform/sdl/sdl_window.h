// A window with an OpenGL ES 3 context, which is current for as long as the window lives.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/math.h"
#include "platform/sdl/sdl_subsystem.h"

struct SDL_Window;

namespace magpie {

class SdlWindow {
public:
  // A resizable portrait window that fits the desktop. Throws without a display or without OpenGL ES 3.
  static std::unique_ptr<SdlWindow> OpenOnDesktop(const char* title);
  // A surface of that many pixels that nobody sees, and that needs no display. Throws without OpenGL ES 3.
  static std::unique_ptr<SdlWindow> OpenOffscreen(Vec2 size);

  // A picture that cannot be read leaves the system's icon, with a warning.
  void SetIcon(const std::filesystem::path& png);

  // The size that is drawn to.
  Vec2 PixelSize() const;
  // The size that the mouse moves in; smaller than PixelSize on a dense display.
  Vec2 PointSize() const;
  // False while the window is minimised or hidden.
  bool IsVisible() const;
  // Shows what was drawn. It may wait for the monitor.
  void Present();

private:
  SdlWindow() = default;
  void Create(const char* title, Vec2 size, std::uint32_t flags);

  SdlSubsystem _video{SdlSubsystem::Kind::VIDEO};
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, nullptr};
  std::unique_ptr<void, void (*)(void*)> _context{nullptr, nullptr};
};

}  // namespace magpie
