// Lets pointers reach the elements of the canvas on its node. Without one they go through that canvas.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas/canvas_state.h"

namespace magpie {

class RectTransform;

class GraphicRaycaster final : public Component {
public:
  // A button that shows a picture on its own node answers to no less across, where its rectangle allows.
  static constexpr float MIN_BUTTON_SIZE = 110;

  // The topmost element of all canvases that stops a pointer at this screen point, or null.
  static Node* Raycast(Vec2 screenPoint);
  // Where the element stops pointers, in its own space: its rectangle, or for a button that shows a picture
  // on its own node, what the picture draws without its shadow.
  static Rect HitArea(const RectTransform& rect, const CanvasState& state);

private:
  void OnCreated() override;
};

}  // namespace magpie
