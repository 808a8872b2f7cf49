// Starting the current level again, which costs what starting it did.
#pragma once

namespace magpie {

class LevelRestart {
public:
  // False for a challenge without the energy; a toast then says so.
  static bool CheckPrice();
  static void PayAndPlay();
};

}  // namespace magpie
