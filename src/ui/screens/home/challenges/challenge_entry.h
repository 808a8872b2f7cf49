// The way into a challenge level, which costs energy, for every button that starts one.
#pragma once

namespace magpie {

class ChallengeEntry {
public:
  static constexpr int ENERGY_COST = 10;

  // False when the player has too little; a toast then says so.
  static bool CheckEnergy();
  // Takes and tracks the energy, and starts the level. While another level is loading it does neither.
  static void PayAndPlay(int levelId, int levelType);
};

}  // namespace magpie
