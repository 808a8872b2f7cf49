// Takes a journey past the tutorial as a player would, by taps.
#pragma once

#include "foundation/instances/single_behaviour.h"
#include "gameplay/boosters/base_booster.h"
#include "gameplay/level/level_manager.h"
#include "playtest/driver.h"
#include "playtest/player.h"

namespace magpie {

// From a fresh install, or any moment of the first level, to free play in the first level with no booster at
// work. A fresh install ends up with six targets found and two find boosters. Throws when the player gets
// stuck.
inline void PassTutorial(playtest::Driver& game) {
  playtest::Player(game).PlayUntil([](const playtest::Snapshot& state) {
    return state.level && state.level->state == "PLAY" && state.overlays.empty() &&
           !SingleBehaviour::Of<LevelManager>().IsTutorialShowing() && !BaseBooster::IsBlocked();
  });
}

}  // namespace magpie
