// The dialogs that list things: a map's modes, a challenge's levels, the collection and the debug panel.
#include "engine/text/localization.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/input_field.h"
#include "support/dialog_journey.h"

namespace magpie {
namespace {

using MenuDialogs = LevelDialogJourney;

TEST_F(MenuDialogs, StoryModesShowTheirOwnProgressAndUnlockInTurn) {
  const auto isLocked = [](const std::string& mode) {
    return TopDialog().Find(mode + "/maskLockButton")->IsActiveSelf();
  };
  BeginMap(1, 4);
  Open("modal_story_mode 1 1");
  EXPECT_FLOAT_EQ(TopDialog().Find<Image>("classic/filler")->FillAmount(), 0.6f);
  EXPECT_EQ(TopDialog().Find<Image>("match/filler")->FillAmount(), 0);
  EXPECT_FALSE(isLocked("classic"));
  EXPECT_TRUE(isLocked("match"));
  PressButton("buttonClose");
  RunSeconds(0.5);

  // Finishing one mode opens just the next: match unlocks while bonusCoin stays locked. The dialog
  // is closed and opened again each time to show the new progress.
  Data().Level.OnCompletedLevel(LevelType::CLASSIC, 1, 0);
  Open("modal_story_mode 1 1");
  EXPECT_FALSE(isLocked("match"));
  EXPECT_TRUE(isLocked("bonusCoin"));
  PressButton("buttonClose");
  RunSeconds(0.5);

  Data().Level.OnCompletedLevel(LevelType::MATCH, 1, 0);
  Open("modal_story_mode 1 1");
  // Indexes count from 0, so this is the third mode's button, after classic and match.
  PressButton("buttonPlay", 2);
  WaitForLevel(LevelType::BONUS_COIN, 1);
}

TEST_F(MenuDialogs, TheChallengeListStartsOnlyAnUnlockedLevelThatIsPaidFor) {
  // Level 2 is the highest one unlocked, and index 1 below is its button. With 9 energy it is one
  // short of the price.
  Data().Level.ChallengeData[3] = {.Level = 2, .GroupId = 3};
  SetMoney(MoneyType::ENERGY, 9);
  Open("modal_challenge_level 3");
  PressButton("buttonPlay", 1);
  RunSeconds(0.5);
  EXPECT_TRUE(HasText("Not enough energy"));

  SetMoney(MoneyType::ENERGY, 10);
  PressButton("buttonPlay", 1);
  WaitForLevel(LevelType::CHALLENGE_CRIME, 2);
  EXPECT_EQ(Energy(), 0);

  SetMoney(MoneyType::ENERGY, 10);
  // This group was given no progress above. The 10 energy would pay for the level, so only its
  // lock can keep it from starting, and nothing may be taken.
  Open("modal_challenge_level 4");
  PressButton("buttonPlay", 1);
  RunSeconds(1);
  EXPECT_FALSE(Manager().IsLoading());
  EXPECT_EQ(Energy(), 10);
}

TEST_F(MenuDialogs, TheCollectionShadesEachAgentByItsOwnStateAndCountsDown) {
  PlayerEventZereveData& event = Data().Level.EventZereveData;
  event.Season = 0;
  event.Progress = 15;
  event.Agents[1] = AgentState::IN_EVENT;
  event.Agents[2] = AgentState::UNLOCK;
  Open("modal_collection");
  // Reads the value from each picture's own material. If the pictures shared one, the second
  // agent's 1 would show on the other two as well.
  const auto colour = [](const char* picture) {
    return TopDialog().Find<Image>(picture)->GetMaterial().Get()->GetFloat("ColorFade", -1);
  };
  EXPECT_EQ(colour("imageFirstAgent"), 0);
  EXPECT_EQ(colour("imageSecondAgent"), 1);
  EXPECT_EQ(colour("imageThirdAgent"), 0);
  EXPECT_EQ(TopDialog().Find<RectTransform>("rectFiller")->Size().x, 425);

  // A little over eight days, which is past the end of the event. The countdown must rest at zero
  // and not run on below it.
  Do("clock 700000");
  RunSeconds(1);
  EXPECT_TRUE(HasText("00:00"));
}

TEST_F(MenuDialogs, TheDebugPanelClearsAMapOnlyForAWholeNumber) {
  BeginMap(1, 4);
  Open("modal_cheat");
  InputField& field = *TopDialog().Find<InputField>("levelIdClearInput");
  // A parser that stops at the first character that is no digit would read 1 here and clear the
  // map. The whole text has to be a number, so the 10 targets stay.
  field.SetText("1x");
  PressButton("clearButton");
  RunFrames(5);
  EXPECT_EQ(Data().Level.GetTotalClassicTargetNumber(1), 10);
  EXPECT_EQ(State().errors, 1);
  log.Clear();

  field.SetText("1");
  PressButton("clearButton");
  RunFrames(5);
  EXPECT_EQ(Data().Level.GetTotalClassicTargetNumber(1), 0);
}

}  // namespace
}  // namespace magpie
