/*
 * Decides whether a handler takes input, testing its own switch and enabled state before working
 * out the canvas state that it inherits.
 */
#include "engine/ui/events/pointer_handler.h"

#include "engine/assets/attributes.h"

namespace magpie {

bool PointerHandler::IsInteractable() const {
  return _isInteractable && IsActiveAndEnabled() &&
         CanvasState::Of(GetNode(), CanvasState::Purpose::HitTest).isInteractable;
}

void PointerHandler::Configure(const Attributes& attributes) {
  UiComponent::Configure(attributes);
  _isInteractable = attributes.GetBool("interactable", _isInteractable);
}

}  // namespace magpie
