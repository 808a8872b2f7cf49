// The kinds of level. The numbers are stored in tables, asset keys and saves, so they never change.
#pragma once

namespace magpie {

struct LevelType {
  static constexpr int CLASSIC = 0;
  static constexpr int MATCH = 1;
  static constexpr int BONUS_COIN = 2;
  static constexpr int EVENT_BLACK_WHITE = 3;
  static constexpr int EVENT_DAILY = 4;
  static constexpr int EVENT_ZEREVE = 5;
  static constexpr int CHALLENGE_BALLOON = 6;
  static constexpr int CHALLENGE_KITTEN = 7;
  static constexpr int CHALLENGE_CRIME = 8;
  static constexpr int CHALLENGE_GEMSTONE = 9;

  static constexpr bool IsValid(int type) { return type >= CLASSIC && type <= CHALLENGE_GEMSTONE; }
  static constexpr bool IsStory(int type) { return type >= CLASSIC && type <= BONUS_COIN; }
  static constexpr bool IsEvent(int type) { return type >= EVENT_BLACK_WHITE && type <= EVENT_ZEREVE; }
  static constexpr bool IsChallenge(int type) {
    return type >= CHALLENGE_BALLOON && type <= CHALLENGE_GEMSTONE;
  }
};

}  // namespace magpie
