// Lets pointers reach the elements of the canvas on its node. Without one they go through that canvas.
#pragma once

#include "engine/scene/component.h"

namespace magpie {

class GraphicRaycaster final : public Component {
public:
  // The topmost element of all canvases that stops a pointer at this screen point, or null.
  static Node* Raycast(Vec2 screenPoint);

private:
  void OnCreated() override;
};

}  // namespace magpie
