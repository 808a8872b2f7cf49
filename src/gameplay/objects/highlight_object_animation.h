// Makes its node pulse for as long as it is enabled.
#pragma once

#include "engine/core/tween.h"
#include "engine/scene/component.h"

namespace magpie {

class HighlightObjectAnimation final : public Component {
private:
  void OnEnable() override;
  void OnDisable() override;

  Tween _tween;
  Vec2 _restScale{1};
};

}  // namespace magpie
