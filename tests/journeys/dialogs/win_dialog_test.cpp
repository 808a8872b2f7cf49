/*
 * Checks where the win dialog leads: to the next map, the next level of the same mode, the next
 * challenge or home. Each test sets the player's progress first, since the dialog chooses by that
 * and by the mode just played. Presses count only after a guard time, which the tests wait out
 * where they check it or win by playing.
 */
#include "support/dialog_journey.h"

namespace magpie {
namespace {

class WinDialog : public LevelDialogJourney {
protected:
  // Wins the first level as a player who has reached that one.
  void WinChallenge(int reachedLevel) {
    Data().Level.ChallengeData[2] = {.Level = reachedLevel, .GroupId = 2};
    Play(LevelType::CHALLENGE_KITTEN, 1);
    Player().Win();
    WaitOutGuard();
  }
};

TEST_F(WinDialog, IgnoresTapsForASecondAndThenStartsTheNextMap) {
  Data().Level.Level = 2;
  Play(LevelType::CLASSIC, 2);
  Data().Level.OnCompletedLevel(LevelType::CLASSIC, 2, 0);
  Do("open modal_win");
  // Both presses fall within the guard time and must do nothing; the dialog has to be there still
  // when it ends.
  PressButton("btnPlay");
  PressButton("btnClose");
  WaitOutGuard();
  ASSERT_TRUE(HasDialog("modal_win"));
  EXPECT_TRUE(HasText("Next map"));

  PressButton("btnPlay");
  WaitForLevel(LevelType::CLASSIC, 3);
}

TEST_F(WinDialog, AnotherStoryModeGoesOnInThatModeAtThePlayersLevel) {
  // The player is at level 2 but replays level 1, so the dialog goes on to 2.
  Data().Level.Level = 2;
  Play(LevelType::BONUS_COIN, 1);
  Open("modal_win");
  PressButton("btnPlay");
  WaitForLevel(LevelType::BONUS_COIN, 2);
}

TEST_F(WinDialog, LeadsHomeRatherThanIntoALevelThatIsNotThePlayers) {
  for (const int type : {LevelType::EVENT_DAILY, LevelType::EVENT_BLACK_WHITE}) {
    SCOPED_TRACE(type);
    Play(type, 1);
    Open("modal_win");
    EXPECT_TRUE(HasText("Home"));
    PressButton("btnPlay");
    WaitForHome();
  }
}

TEST_F(WinDialog, TheNextChallengeCostsTenEnergy) {
  SetMoney(MoneyType::ENERGY, 10);
  WinChallenge(1);
  EXPECT_TRUE(HasText("Next level"));
  EXPECT_TRUE(HasButton("btnPlay"));
  PressButton("btnPlayChallenge");
  WaitForLevel(LevelType::CHALLENGE_KITTEN, 2);
  EXPECT_EQ(Energy(), 0);
}

TEST_F(WinDialog, SaysWhyAChallengeCannotGoOnAndTakesNothing) {
  // The first case is one energy short. The second has plenty, so the lack of a further level must
  // be the reason.
  const struct {
    int level;
    int energy;
    const char* reason;
  } cases[] = {{1, 9, "Not enough energy"}, {11, 60, "every level"}};
  for (const auto& [level, energy, reason] : cases) {
    SCOPED_TRACE(reason);
    SetMoney(MoneyType::ENERGY, energy);
    WinChallenge(level);
    EXPECT_TRUE(HasText(reason));
    EXPECT_FALSE(HasText("Next level"));
    PressButton("btnPlayChallenge");
    WaitForHome();
    // Energy may grow on the way home, but it must not shrink.
    EXPECT_GE(Energy(), energy);
  }
}

}  // namespace
}  // namespace magpie
