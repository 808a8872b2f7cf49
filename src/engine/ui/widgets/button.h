// Raises onClick when a finger comes down and lifts on its rectangle or on a graphic below it. While held it
// is drawn smaller and springs back after; that changes neither the node's scale nor the area that it answers
// to, so the game may tween the node freely. One that is switched off is drawn faint. A listener may destroy
// the button or replace the listeners.
//
// Attributes: interactable, pressScale (1 for no reaction).
#pragma once

#include "engine/core/event.h"
#include "engine/ui/events/pointer_handler.h"

namespace magpie {

class Button : public PressHandler {
public:
  Event<> onClick;

  void Modify(CanvasState& state) const override;
  void OnPointerDown(const PointerEvent& /*event*/) override { _isHeld = true; }
  void OnPointerOver(bool isOver) override { _isHeld = isOver; }
  void OnPointerUp() override { _isHeld = false; }
  void OnPointerClick() override { onClick.Invoke(); }

protected:
  void Configure(const Attributes& attributes) override;
  void Update() override;
  void OnDisable() override;

private:
  float _pressScale = 0.93f;
  // 0 at rest and 1 pressed; it overshoots both.
  float _depth = 0;
  float _depthSpeed = 0;
  bool _isHeld = false;
};

}  // namespace magpie
