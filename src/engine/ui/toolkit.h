// Where the interface toolkit joins the engine: its components, and its two steps of a frame.
#pragma once

namespace magpie {

class ComponentRegistry;

class Toolkit {
public:
  static void Register(ComponentRegistry& registry);

  // After the input is read and before anything is updated: presses, clicks and drags.
  static void HandleInput();
  // After the late updates: the root canvas catches up with the camera, and the layout with the changes.
  static void Settle();
};

}  // namespace magpie
