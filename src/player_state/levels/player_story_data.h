// The points won on one story level. A classic and a match point together pay for its bonus-coin level.
#pragma once

#include <algorithm>

#include "player_state/saturating.h"

namespace magpie {

struct PlayerStoryData {
  void AddClassicPoint() { ClassicPoint = SaturatingAdd(ClassicPoint, 1); }
  void AddMatchPoint() { MatchPoint = SaturatingAdd(MatchPoint, 1); }

  bool IsPlayableBonusCoin() const { return ClassicPoint > 0 && MatchPoint > 0; }
  // Takes one of each point, as far as there are any.
  void OnPlayableBonusCoin() {
    ClassicPoint = std::max(ClassicPoint, 1) - 1;
    MatchPoint = std::max(MatchPoint, 1) - 1;
  }

  int LevelId = 0;
  int ClassicPoint = 0;
  int MatchPoint = 0;
};

}  // namespace magpie
