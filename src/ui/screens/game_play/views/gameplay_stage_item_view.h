// The mark of one stage of an event, which is lit once the stage has been reached.
#pragma once

#include "engine/scene/component.h"

namespace magpie {

class GameplayStageItemView final : public Component {
public:
  void TurnOn() const { Show(true); }
  void TurnOff() const { Show(false); }

private:
  void OnCreated() override {
    _iconOff = Find("iconOff");
    _iconOn = Find("iconOn");
  }

  void Show(bool isOn) const {
    _iconOff->SetActive(!isOn);
    _iconOn->SetActive(isOn);
  }

  Node* _iconOff = nullptr;
  Node* _iconOn = nullptr;
};

}  // namespace magpie
