// A row of the settings: a button that either runs an action or flips a switch.
//
// Attributes: hasToggle, for a row that draws a switch.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace magpie {

class Button;
class RectTransform;

class ButtonSettingItem final : public Component {
public:
  // The callback gets the new value after each press.
  void Initialize(std::function<void(bool)> onClickToggle, bool toggleOn);
  void Initialize(std::function<void()> onClickAction);

private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  void DrawToggle();

  Button* _button = nullptr;
  bool _isHasToggle = false;
  Node* _backgroundOn = nullptr;
  RectTransform* _rtToggleCircle = nullptr;
  bool _toggleOn = false;
};

}  // namespace magpie
