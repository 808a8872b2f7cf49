// Points an arrow at one target after another for a while.
#pragma once

#include "gameplay/boosters/overlay_booster.h"

namespace magpie {

class BoosterCompass final : public OverlayBooster {
public:
  BoosterCompass()
      : OverlayBooster(
            {BoosterType::COMPASS, "Compass", "NOT FOUND OBJECT IN BOUND TO ACTIVE COMPASS BOOSTER"}) {}
};

}  // namespace magpie
