// What an interface node inherits from those above it while a canvas is drawn or searched for a pointer.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace magpie {

class Node;
class RectTransform;

struct CanvasState {
  enum class Purpose { Drawing, HitTest };

  // The state of any one node, worked out from the top of its tree. Walks go down with Enter instead.
  static CanvasState Of(const Node& node, Purpose purpose);

  // The state of a child of the node that has this state; `rect` is the child's, if it has one.
  CanvasState Enter(const Node& child, const RectTransform* rect) const;
  // The part of a rectangle of the node's space that is neither clipped nor out of view, in screen pixels.
  Rect VisiblePart(const Rect& local) const;

  Purpose purpose = Purpose::Drawing;
  Affine toScreen;
  // Screen pixels.
  std::optional<Rect> clip;
  float alpha = 1;
  bool isInteractable = true;
  bool blocksRaycasts = true;
};

}  // namespace magpie
