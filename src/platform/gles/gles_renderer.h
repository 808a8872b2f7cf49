// Draws draw lists with OpenGL ES 3, in very few calls: all that a frame shows lies in one array texture. The
// context must be current from construction to destruction, and needs no depth or stencil buffer. Pictures
// that cannot be read are left out, and the first is logged.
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

  // False when it drew nothing and the buffers must not be swapped: the frame is the same as the last. Of
  // very many new pictures, some are blurred for the first few frames.
  bool Draw(const DrawList& list);
  // Makes every picture sharp at once, and always draws.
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
