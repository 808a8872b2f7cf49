// Answers a tap on the scene: it selects the target that was hit, or marks the miss.
#pragma once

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

  // Double and long taps, those on the interface and those during a glide of the camera are dropped.
  void OnInputClick(Vec2 clickScreenPosition, bool isDoubleClick, bool isLongTap);
  // The marks of a miss and of a hit, at a screen point.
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

  bool _isPressing = false;
  bool _isDisableInput = false;
  Handle<Camera> _camera;
  Connection _onClick;
};

}  // namespace magpie
