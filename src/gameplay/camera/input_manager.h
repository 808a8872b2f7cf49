// Holds the three parts of the touch camera for everyone else. They are components of its own node.
#pragma once

#include "engine/scene/component.h"

namespace magpie {

class FocusCameraOnItem;
class TouchCamera;
class TouchInputController;

class InputManager final : public Component {
public:
  magpie::TouchCamera& TouchCamera() const { return *_touchCamera; }
  magpie::TouchInputController& TouchInputController() const { return *_touchInputController; }
  magpie::FocusCameraOnItem& FocusCameraOnItem() const { return *_focusCameraOnItem; }

private:
  void OnCreated() override;

  magpie::TouchCamera* _touchCamera = nullptr;
  magpie::TouchInputController* _touchInputController = nullptr;
  magpie::FocusCameraOnItem* _focusCameraOnItem = nullptr;
};

}  // namespace magpie
