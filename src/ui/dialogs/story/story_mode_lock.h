// Which of a story map's three modes the player may start.
#pragma once

namespace magpie {

class StoryModeLock {
public:
  // The classic level opens when the player has reached `requiredLevel`, the match level when the classic one
  // is completed too, and the bonus-coin level for a classic and a match point. Any other type is locked.
  static bool IsUnlocked(int levelType, int levelId, int requiredLevel);
};

}  // namespace magpie
