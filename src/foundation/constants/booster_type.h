// The kinds of help that a player can call for in a level. The numbers are stored in tables.
#pragma once

namespace magpie {

enum class BoosterType { NONE = 0, FIND = 1, COMPASS = 2, MAGNET = 3, MORE_TIME = 4 };

// For the log.
constexpr const char* NameOf(BoosterType type) {
  switch (type) {
    case BoosterType::FIND:
      return "FIND";
    case BoosterType::COMPASS:
      return "COMPASS";
    case BoosterType::MAGNET:
      return "MAGNET";
    case BoosterType::MORE_TIME:
      return "MORE_TIME";
    default:
      return "NONE";
  }
}

}  // namespace magpie
