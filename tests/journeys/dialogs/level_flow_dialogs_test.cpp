/*
 * Follows a level through the dialogs around it: the start, the end of its time, the pause, the
 * next area and a lost connection. Most dialogs are opened by command, while the time-up ones also
 * come from moving the clock past the countdown. The tests then press buttons and check what the
 * choice did to the game state, the money, the camera or the level that runs next. The fixture's
 * helpers build on each other: a challenge is started, run out of time and then given more.
 */
#include <gmock/gmock.h>

#include "foundation/messaging/game_messenger.h"
#include "support/dialog_journey.h"
#include "support/text_files.h"

namespace magpie {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class LevelFlowDialogs : public LevelDialogJourney {
protected:
  void StartChallenge() {
    Play(LevelType::CHALLENGE_KITTEN, 1);
    PressButton("buttonStart");
    RunSeconds(1);
  }

  // The jump of 600 seconds is meant to exceed the countdown of the level in play. The half second
  // after it lets the dialog settle before a caller presses its buttons.
  void RunOutOfTime(std::string_view dialog) {
    Do("clock 600");
    WaitForDialog(dialog);
    RunSeconds(0.5);
  }

  // Brackets the extra time from both sides: the level still runs after 27 seconds and is over by
  // 32. The dialog is open again afterwards, and callers rely on that for their next press.
  void ExpectThirtyMoreSeconds(std::string_view dialog) {
    RunSeconds(27);
    EXPECT_EQ(Manager().State(), GameState::PLAY);
    RunSeconds(5);
    EXPECT_TRUE(HasDialog(dialog));
  }
};

TEST_F(LevelFlowDialogs, StartBeginsTheCountdownIfTheLevelHasOne) {
  std::vector<int> started;
  const ISubscription subscription = GameMessenger::Scope<MessageType::StartLevelTime>().Subscribe(
      [&](int seconds) { started.push_back(seconds); });
  // Only the second command carries a third number, the countdown, so a single message with 90 is
  // expected from two starts.
  for (const char* dialog : {"modal_level_begin 7 12", "modal_level_begin 7 12 90"}) {
    Open(dialog);
    PressButton("buttonStart");
    RunSeconds(0.5);
  }
  EXPECT_EQ(started, std::vector{90});
}

TEST_F(LevelFlowDialogs, TimeUpSellsThirtySecondsForCoinsOrAnAdvert) {
  // Enough for one purchase and no second: 45 - 40 leaves 5, and the last press on the same button
  // has to lead to the shop without taking those 5.
  SetMoney(MoneyType::COIN, 45);
  StartChallenge();
  RunOutOfTime("modal_time_up");
  PressButton("btnBuy");
  ExpectThirtyMoreSeconds("modal_time_up");
  EXPECT_EQ(Coins(), 5);
  EXPECT_EQ(Data().Tracking.TotalSpendMoney.at(MoneyType::COIN), 40);
  // One line must hold all three fragments, so that the amounts belong to this spend event and not
  // to another.
  EXPECT_THAT(ReadLines(dataFolder.Path() / "analytics.jsonl"),
              Contains(AllOf(HasSubstr("spend_resource"), HasSubstr(R"("source":"Challenge_kitten")"),
                             HasSubstr(R"("value":40.0,"remain_value":5.0,"total_spent_value":40.0)"))));

  PressButton("btnAds");
  WatchAdvert();
  ExpectThirtyMoreSeconds("modal_time_up");

  PressButton("btnBuy");
  WaitForDialog("modal_mini_shop");
  EXPECT_EQ(Coins(), 5);
}

TEST_F(LevelFlowDialogs, ReplayingAChallengeNeedsItsEnergy) {
  StartChallenge();
  RunOutOfTime("modal_time_up");
  // One below the price of 10. The refusal must leave the dialog open, because the next press
  // needs its button.
  SetMoney(MoneyType::ENERGY, 9);
  PressButton("btnReplay");
  RunSeconds(0.5);
  EXPECT_TRUE(HasText("Not enough energy"));
  ASSERT_TRUE(HasDialog("modal_time_up"));

  SetMoney(MoneyType::ENERGY, 10);
  PressButton("btnReplay");
  WaitForDialog("modal_level_begin");
  EXPECT_EQ(Energy(), 0);
}

TEST_F(LevelFlowDialogs, AWarningUnderTheTimeUpDialogGoesWithItsLevel) {
  StartChallenge();
  // Opened first, so that the time-up dialog lies over it. Leaving by the upper one must take the
  // lower one along.
  Open("modal_back_home_warning");
  RunOutOfTime("modal_time_up");
  PressButton("btnClose");
  WaitForHome();
  EXPECT_TRUE(State().dialogs.empty());
}

TEST_F(LevelFlowDialogs, BonusTimeIsGivenForAnAdvertAndDecliningEndsTheLevel) {
  Play(LevelType::BONUS_COIN, 1);
  RunOutOfTime("modal_bonus_time");
  PressButton("buttonBonusTime");
  WatchAdvert();
  ExpectThirtyMoreSeconds("modal_bonus_time");
  PressButton("buttonMissOut");
  WaitForDialog("modal_win");
}

TEST_F(LevelFlowDialogs, MoreTimeOnTheLongestCountdownThereIsKeepsItRunning) {
  Play(LevelType::BONUS_COIN, 1);
  // The largest 32-bit int. Thirty more seconds do not fit on top, and a sum that wrapped to a
  // negative number would end the level at once.
  Open("modal_level_begin 2 1 2147483647");
  PressButton("buttonStart");
  RunSeconds(1);
  Open("modal_bonus_time 1 2");
  PressButton("buttonBonusTime");
  WatchAdvert();
  RunSeconds(2);
  EXPECT_EQ(Manager().State(), GameState::PLAY);
  EXPECT_TRUE(State().dialogs.empty());
}

TEST_F(LevelFlowDialogs, EvenClosingTheWeeklyAreaDialogLeadsToTheNextAreasTargets) {
  playtest::Player player(*game);
  Play(LevelType::EVENT_ZEREVE, 1);
  player.Win();
  WaitOutGuard();
  EXPECT_TRUE(HasText("Next area"));
  const Vec2 firstArea = State().camera.position;
  PressButton("btnPlay");
  WaitForDialog("modal_zereve_area");
  WaitOutGuard();
  // Closes the dialog instead of accepting it; the camera must still move on, and a target must be
  // there to find.
  PressButton("btnClose");
  RunSeconds(2);
  EXPECT_GT(State().camera.position.x, firstArea.x + 10);
  player.Find(1);
}

TEST_F(LevelFlowDialogs, AnAreaDialogForAnAreaThatTheMapLacksMovesNothing) {
  for (const auto& [levelType, dialog] : {std::pair{LevelType::CLASSIC, "modal_open_map"},
                                          std::pair{LevelType::EVENT_ZEREVE, "modal_zereve_area"}}) {
    SCOPED_TRACE(dialog);
    Play(levelType, 1);
    // Takes the camera off the place where the level put it. Otherwise a dialog that sent it back
    // there could go unnoticed.
    game->Drag(MIDDLE, MIDDLE + Vec2(300, 400));
    RunSeconds(1);
    const Snapshot::Camera before = State().camera;
    for (const char* button : {"btnOk", "btnClose"}) {
      for (const char* area : {"2147483647", "-1", "4"}) {
        Open(fmt::format("{} {}", dialog, area));
        PressButton(button);
        RunSeconds(2);
        EXPECT_EQ(State().camera.position, before.position) << button << " " << area;
        EXPECT_EQ(State().camera.zoom, before.zoom) << button << " " << area;
      }
    }
  }
}

TEST_F(LevelFlowDialogs, ThePauseMenuResumesRestartsAndLeaves) {
  Play(LevelType::EVENT_BLACK_WHITE, 2);
  Manager().ChangeState(GameState::PAUSE);
  Open("modal_pause");
  PressButton("btnContinue");
  WaitForLevel(LevelType::EVENT_BLACK_WHITE, 2);

  Open("modal_pause");
  PressButton("btnRetry");
  // The same level is already running, so waiting for it alone would succeed before the restart
  // had begun.
  RunUntil([] { return Manager().IsLoading(); });
  WaitForLevel(LevelType::EVENT_BLACK_WHITE, 2);
  EXPECT_EQ(Energy(), 60);

  Open("modal_pause");
  PressButton("btnHome");
  WaitForHome();
}

TEST_F(LevelFlowDialogs, TheConnectionWarningStaysUntilTheNetworkIsBack) {
  Do("network off");
  Do("clock 61");
  WaitForDialog("modal_connection_warning");
  // While offline the press brings only the message. The same button closes the dialog once the
  // network is on.
  PressButton("buttonTryAgain");
  RunSeconds(0.5);
  EXPECT_TRUE(HasText("Not found any internet connection"));

  Do("network on");
  PressButton("buttonTryAgain");
  RunUntil([&] { return State().dialogs.empty(); });
}

}  // namespace
}  // namespace magpie
