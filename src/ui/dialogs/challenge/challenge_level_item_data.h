// One row of a challenge group's list of levels.
#pragma once

namespace magpie {

struct ChallengeLevelItemData {
  // The level id of the row that closes the list.
  static constexpr int COMING_SOON = -1;

  // The furthest level that the player may play in the group.
  int playerLevel = 0;
  int levelId = COMING_SOON;
  int levelType = 0;

  bool IsUnlocked() const { return levelId > 0 && playerLevel >= levelId; }
  bool operator<(const ChallengeLevelItemData& other) const { return levelId < other.levelId; }
};

}  // namespace magpie
