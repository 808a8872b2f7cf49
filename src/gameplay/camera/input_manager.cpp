#include "gameplay/camera/input_manager.h"

#include "gameplay/camera/focus_camera_on_item.h"
#include "gameplay/camera/touch_camera.h"
#include "gameplay/camera/touch_input_controller.h"

namespace magpie {

// In the order in which they act within a frame.
void InputManager::OnCreated() {
  _touchInputController = &GetNode().GetOrAddComponent<magpie::TouchInputController>();
  _touchCamera = &GetNode().GetOrAddComponent<magpie::TouchCamera>();
  _focusCameraOnItem = &GetNode().GetOrAddComponent<magpie::FocusCameraOnItem>();
}

}  // namespace magpie
