// Pulls a few targets out of the scene.
#pragma once

#include "gameplay/boosters/overlay_booster.h"

namespace magpie {

class BoosterMagnet final : public OverlayBooster {
public:
  BoosterMagnet()
      : OverlayBooster(
            {BoosterType::MAGNET, "Magnet", "NOT FOUND OBJECT IN BOUND TO ACTIVE MAGNET BOOSTER"}) {}
};

}  // namespace magpie
