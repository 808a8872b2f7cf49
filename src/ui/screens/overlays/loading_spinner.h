// The turning wheel of the overlays that make the player wait. It turns for as long as its node is shown.
#pragma once

#include "engine/core/tween.h"
#include "engine/scene/component.h"

namespace magpie {

class LoadingSpinner final : public Component {
private:
  void OnEnable() override;
  void OnDisable() override { _loadingTween.Kill(); }

  Tween _loadingTween;
};

}  // namespace magpie
