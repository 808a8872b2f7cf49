// One run of the engine: it holds all the application's state, and steps it a frame at a time. It draws
// nothing itself and reads no device; whoever owns it provides the ports, feeds Input and Display, and hands
// the draw list to a renderer.
#pragma once

#include "engine/core/app_local.h"
#include "engine/render/draw_list.h"

namespace magpie {

class Engine {
public:
  // Registers the engine's own asset kinds and components.
  Engine();
  // Drops the waiting tasks and frees the scene, without running game code.
  ~Engine();

  // Advances everything by one frame of 1/60 s.
  void Step();
  // What the last step left on screen. The list is valid until the next call.
  const DrawList& Draw();

private:
  AppScope _scope;
  DrawList _drawList;
};

}  // namespace magpie
