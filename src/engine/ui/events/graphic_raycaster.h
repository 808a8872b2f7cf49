// Lets pointers reach the elements of the canvas on its node. Without one they go through that canvas.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas/canvas_state.h"

namespace magpie {

class RectTransform;

class GraphicRaycaster final : public Component {
public:
  // Canvas units across: a button that answers to its picture answers to no less, where its rectangle
  // allows.
  static constexpr float MIN_BUTTON_SIZE = 110;

  // The topmost element of all canvases that stops a pointer at this screen point, or null.
  static Node* Raycast(Vec2 screenPoint);
  // Where the element stops pointers, in its own space: its rectangle, but for a button that shows a picture
  // (on its own node, or as all that it draws) what the picture draws without its faint shadow, and for a
  // picture in a button the same. It lies within the rectangle.
  static Rect HitArea(const RectTransform& rect, const CanvasState& state);

private:
  void OnCreated() override;
};

}  // namespace magpie
