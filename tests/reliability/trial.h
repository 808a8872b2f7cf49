// A journey that leaves its course to chance. Its seed and its length are fixed, unless the environment gives
// others, as scripts/soak.sh does for the long runs.
#pragma once

#include <string>

#include "platform/system/environment.h"
#include "reliability/dice.h"
#include "support/level_journey.h"

namespace magpie {

class Trial : public LevelJourney {
protected:
  static int Setting(const char* variable, int shortRun) {
    const std::string value = EnvironmentVariable(variable);
    return value.empty() ? shortRun : std::stoi(value);
  }

  void SetUp() override {
    options.seed = seed;
    LevelJourney::SetUp();
  }

  // From the game's start to the saves of a player who has every story map open, with something in the
  // wallet, and each map a few finds short of its rating request, its next area or its end. Starts the game
  // on them.
  void StartAdvanced();
  // Ends the game; the clock keeps its time for the next start.
  void Stop() {
    options.clock = game->GetClock();
    game.reset();
  }

  const int seed = Setting("MAGPIE_SEED", 1);
  Dice dice{static_cast<std::uint64_t>(seed)};
};

}  // namespace magpie
