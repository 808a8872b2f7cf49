// A two-state mark. It shows its descendant "on" while it is on and, if there is one, "off" while it is not.
// A click flips it; with interactable="false" it only displays.
//
// Attributes: on, interactable.
#pragma once

#include "engine/ui/events/pointer_handler.h"

namespace magpie {

class Toggle final : public PressHandler {
public:
  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);

  void OnPointerClick() override { SetOn(!_isOn); }

private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;

  Node* _on = nullptr;
  Node* _off = nullptr;
  bool _isOn = false;
};

}  // namespace magpie
