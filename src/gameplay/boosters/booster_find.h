// Glides the camera to a random target and highlights it. The booster ends when that target is tapped.
#pragma once

#include "gameplay/boosters/base_booster.h"

namespace magpie {

class BoosterFind final : public BaseBooster {
public:
  static constexpr float GLIDE_SECONDS = 0.75f;

  // Ends with the glide.
  Task<bool> ActiveBooster() override;
  void DeactiveBooster() override { Shared() = {}; }
};

}  // namespace magpie
