/*
 * Opens the daily win dialog by a command that carries the seconds of the run and its stars,
 * presses its buttons and checks what is paid. The stars in the saved level data decide whether a
 * run has anything to gain, so some tests set them before the dialog opens. The multiplier's arrow
 * gives a position, the position gives a factor, and the factor scales the reward.
 */
#include "engine/ui/canvas/rect_transform.h"
#include "support/dialog_journey.h"
#include "ui/dialogs/daily_win/daily_win_reward_view.h"
#include "ui/dialogs/daily_win/lucky_multiply_reward.h"

namespace magpie {
namespace {

// What the table pays for all three stars.
constexpr int REWARD = 40;

class DailyWinDialog : public LevelDialogJourney {
protected:
  void OpenWithThreeStars() { Open("modal_daily_win 200 3"); }
  static LuckyMultiplyReward& Multiplier() {
    return *TopDialog().GetComponentInChildren<LuckyMultiplyReward>();
  }
  static float ArrowX() { return TopDialog().Find<RectTransform>("rectArrow")->AnchoredPosition().x; }
};

TEST_F(DailyWinDialog, AZonesLimitBelongsToTheZoneOnItsLeft) {
  OpenWithThreeStars();
  // A zone includes its right limit: 55 still gives 10 and 55.5 gives 9, which then holds up to
  // 155.
  const std::pair<float, int> cases[] = {{-336, 1}, {-335, 5},  {-255, 5}, {-155, 8}, {-55, 9}, {0, 10},
                                         {55, 10},  {55.5f, 9}, {155, 9},  {255, 8},  {300, 5}, {336, 1}};
  for (const auto& [x, factor] : cases) EXPECT_EQ(Multiplier().GetFactor(x), factor) << x;
}

TEST_F(DailyWinDialog, ThePlainRewardIsPaidOnceAndStaysPaidAfterARestart) {
  OpenWithThreeStars();
  EXPECT_FALSE(HasButton("buttonContinue"));
  EXPECT_FALSE(HasButton("btnClose"));
  // One press alone may count. A second payment would make 80 coins, and the last press must start
  // no advert.
  for (const char* button : {"buttonOrigin", "buttonOrigin", "buttonAds"}) PressButton(button);
  RunSeconds(1.5);
  EXPECT_FALSE(State().advert);
  EXPECT_TRUE(HasButton("buttonContinue"));

  Restart();
  WaitForScreen("screen_splash_art");
  EXPECT_EQ(Coins(), REWARD);
  EXPECT_EQ(Data().Level.EventDailyData.StarNumber, 3);
}

TEST_F(DailyWinDialog, ALostAdvertPaysNothingAndLeavesTheChoiceOpen) {
  OpenWithThreeStars();
  Do("ads fail");
  PressButton("buttonAds");
  // The arrow has to hold here, since the later payment uses the factor of this position: with a
  // factor of 8 it is 40 * 8 = 320.
  const float stoppedAt = ArrowX();
  Do("ads ready");
  RunSeconds(10);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(ArrowX(), stoppedAt);

  const int factor = Multiplier().GetFactor(stoppedAt);
  PressButton("buttonAds");
  WatchAdvert();
  PressButton("buttonOrigin");
  PressButton("buttonContinue");
  RunUntil([&] { return State().dialogs.empty(); });
  EXPECT_EQ(Coins(), REWARD * factor);
}

TEST_F(DailyWinDialog, ARunThatIsNoBetterGoesStraightToContinue) {
  Data().Level.EventDailyData.StarNumber = 2;
  Open("modal_daily_win 305 2");
  EXPECT_TRUE(HasText("05:05"));
  EXPECT_FALSE(HasButton("buttonAds"));
  EXPECT_TRUE(HasButton("buttonContinue"));
}

TEST_F(DailyWinDialog, TheChestRowOpensTheNextStarsChestWhileThereIsOne) {
  Data().Level.EventDailyData.StarNumber = 2;
  Open("modal_daily_win 305 2");
  DailyWinRewardView& chests = *TopDialog().GetComponentInChildren<DailyWinRewardView>();
  std::vector<int> shown;
  chests.Initialize([&](const Resource& reward) { shown.push_back(reward.resourceNumber); });
  // With 2 stars the third chest is next and reports its 20. With 3 there is none left, so the
  // second pass adds nothing.
  for (const int stars : {2, 3}) {
    Data().Level.EventDailyData.StarNumber = stars;
    chests.ShowReward().Forget();
    RunSeconds(2);
  }
  EXPECT_EQ(shown, std::vector{20});
}

}  // namespace
}  // namespace magpie
