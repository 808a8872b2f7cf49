// Answers a tap on the scene: it selects the target that was hit, or marks the miss.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace magpie {

class Camera;

class InputController final : public Component {
public:
  // A tap is being handled.
  bool IsPressing() const { return _isPressing; }
  // True makes taps do nothing, until false.
  void DisableInputFromTutorial(bool status) { _isDisableInput = status; }

  // Double and long taps, those on the interface and those during a glide of the camera are dropped. The
  // finger is the one that tapped; other fingers that rest on the interface do not matter.
  void OnInputClick(Vec2 clickScreenPosition, bool isDoubleClick, bool isLongTap, int64_t finger);
  // The marks of a miss and of a hit, at a screen point. A miss is not marked on the interface.
  void OnClickError(float x, float y);
  void OnClickCorrect(float x, float y);
  // Shows a pooled item at a world point for that many frames.
  Task<> SpawnTouch(std::string resourcePath, Vec2 position, int delay);

  Vec2 ScreenToWorldPoint(Vec2 screenPoint) const;
  bool IsVisibleOnScreen(const Node& node) const;

private:
  void OnEnable() override;
  void OnDisable() override { _onClick.Disconnect(); }
  bool SelectTargetAt(Vec2 worldPoint) const;
  // Whether the tap in hand, or a finger that has just come down, is on the interface.
  bool IsPointerOverInterface() const;

  bool _isPressing = false;
  bool _isDisableInput = false;
  // The finger of the tap being handled.
  std::optional<int64_t> _tapFinger;
  Handle<Camera> _camera;
  Connection _onClick;
};

}  // namespace magpie
