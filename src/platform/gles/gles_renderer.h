// Draws draw lists with OpenGL ES 3, in very few calls: every page lies in one array texture. The context
// must be current from construction to destruction, and needs no depth or stencil buffer. A page that cannot
// be read is logged once, and its pictures are left out.
#pragma once

#include <filesystem>
#include <memory>

namespace magpie {

class DrawList;

class GlesRenderer {
public:
  // Throws std::runtime_error when the context cannot do what is needed.
  GlesRenderer();
  ~GlesRenderer();

  // False when it drew nothing and the buffers must not be swapped: the frame is the same as the last, or the
  // last is kept up for a moment while pages are read. A page may show blurred until its finer level is
  // there.
  bool Draw(const DrawList& list);
  // Waits for every page that the frame shows, and always draws.
  void DrawComplete(const DrawList& list);
  // The next frame is drawn even if nothing has changed; for a window whose contents were lost.
  void Invalidate();

  // Waits until the drawing is done.
  void Finish();
  // Writes what was drawn last; call it before swapping. Throws std::runtime_error when that fails.
  void SavePng(const std::filesystem::path& file) const;
  // Of the frame drawn last.
  int DrawCalls() const;

private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace magpie
