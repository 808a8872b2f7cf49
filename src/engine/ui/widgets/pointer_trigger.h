// Hands the pointer events of its rectangle, and of the elements below it, to listeners.
//
// Attributes: interactable.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/events/pointer_handler.h"

namespace magpie {

class PointerTrigger final : public PressHandler {
public:
  Event<const PointerEvent&> onPointerDown;
  // Also for each element that the finger slides onto; the event's target is that element.
  Event<const PointerEvent&> onPointerEnter;

  void OnPointerDown(const PointerEvent& event) override { onPointerDown.Invoke(event); }
  void OnPointerEnter(const PointerEvent& event) override { onPointerEnter.Invoke(event); }
};

}  // namespace magpie
