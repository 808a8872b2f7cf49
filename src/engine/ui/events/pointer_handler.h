// The two kinds of component that the event system talks to. A pointer that lands on an element goes to the
// nearest handler of each kind on that element or above it. A handler's own rectangle stops pointers, so it
// needs no graphic. It may destroy its node, or anything else, from any of these calls.
#pragma once

#include <cstdint>

#include "engine/ui/canvas/ui_component.h"

namespace magpie {

struct PointerEvent {
  int64_t finger = 0;
  // Screen pixels from the bottom left; the delta is since the frame before.
  Vec2 position{0};
  Vec2 delta{0};
  // The element under the pointer, or null. Valid during the call.
  Node* target = nullptr;
};

class PointerHandler : public UiComponent {
public:
  // Enabled, not switched off itself and not locked by a group above it.
  bool IsInteractable() const;
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

  bool IsRaycastTarget() const override { return true; }

protected:
  // Attributes: interactable.
  void Configure(const Attributes& attributes) override;
  bool IsSwitchedOn() const { return _isInteractable; }

private:
  bool _isInteractable = true;
};

// It is held by one finger at a time.
class PressHandler : public PointerHandler {
public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // The finger has come down on, or slid onto, another element at or below this one.
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  // The finger that holds it has slid off it or back onto it.
  virtual void OnPointerOver(bool /*isOver*/) {}
  // The hold has ended, for whatever reason.
  virtual void OnPointerUp() {}
  // After OnPointerUp, when the finger lifted over the handler and had not begun to drag.
  virtual void OnPointerClick() {}
};

// It is dragged by one finger at a time. A drag ends the finger's press without a click.
class DragHandler : public PointerHandler {
public:
  virtual Axis DragAxis() const = 0;
  // A finger has come down. True begins the drag at once, so that the finger presses nothing.
  virtual bool OnTouch() = 0;
  virtual void OnBeginDrag() = 0;
  // Every frame, also while the finger rests.
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag() = 0;
  virtual void OnWheel(float notches) = 0;
};

}  // namespace magpie
