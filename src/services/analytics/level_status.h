// How a play of a level ended, as analytics is told.
#pragma once

namespace magpie {

struct LevelStatus {
  // The player left for the home screen.
  static constexpr int OUT = -1;
  static constexpr int LOSE = 0;
  static constexpr int WIN = 1;
  // A new area of a story map opened.
  static constexpr int OPEN_MAP = 100;
};

}  // namespace magpie
