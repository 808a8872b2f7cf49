/*
 * Keeps the flag and the two marks in step: Configure reads the starting state, and OnCreated
 * finds the nodes before applying it through SetOn.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/assets/attributes.h"

namespace magpie {

void Toggle::SetOn(bool isOn) {
  _isOn = isOn;
  if (_on) _on->SetActive(isOn);
  if (_off) _off->SetActive(!isOn);
}

void Toggle::Configure(const Attributes& attributes) {
  PressHandler::Configure(attributes);
  _isOn = attributes.GetBool("on");
}

void Toggle::OnCreated() {
  _on = Find("on");
  _off = GetNode().FindOrNull("off");
  SetOn(_isOn);
}

}  // namespace magpie
