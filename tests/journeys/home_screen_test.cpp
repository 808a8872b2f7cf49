/*
 * Drives the home screen through presses, tabs and clock commands, then checks what the node tree,
 * the player data and the state snapshot show. Every test but the last begins with ArriveHome; the
 * last one changes the data while the splash screen is still up. Reopen loads the screen again,
 * which is how a test sees data that it wrote directly, or cards that were used before. The
 * helpers look the view up afresh on each call, so they follow a reload.
 */
#include <gmock/gmock.h>

#include "engine/text/localization.h"
#include "engine/ui/navigation/screen_container.h"
#include "engine/ui/widgets/image.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/messaging/game_messenger.h"
#include "player_state/packs/purchase_handler.h"
#include "support/home_journey.h"
#include "support/text_files.h"
#include "ui/screens/home/maps/home_level_item_view.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class HomeScreen : public HomeJourney {
protected:
  // Takes the last view in the list, so at least one view must exist before this is called.
  static Node& Root() { return UIExtension::Screens().Views().back()->GetNode(); }
  // The name must exist below the root, as the result is used unchecked. A widget inside a hidden
  // tab counts as hidden even when its own flag is on.
  static bool IsShown(std::string_view name) { return Root().Find(name)->IsActiveInHierarchy(); }

  // A letter for each map card: open, Selected, locked (#) or coming soon (?).
  static std::string Cards() {
    std::string letters;
    for (const auto* card : Root().GetComponentsInChildren<HomeLevelItemView>()) {
      const auto has = [&](const char* mask) { return card->GetNode().Find(mask)->IsActiveSelf(); };
      // The order decides: coming soon wins over locked, and the selection is looked at only when
      // neither mask is on. The masks are read by their own flags, so a hidden parent does not
      // change the letters.
      if (has("maskComingSoon")) {
        letters += '?';
      } else if (has("maskLock")) {
        letters += '#';
      } else {
        letters += has("maskSelect") ? 'S' : 'o';
      }
    }
    return letters;
  }

  // The level type also picks the tab: EVENT_DAILY opens on the event tab. The task is not
  // awaited, so the half second gives the screen time to load before a test looks at it.
  void Reopen(int levelType = LevelType::CLASSIC) {
    SingleBehaviour::Of<UIManager>().LoadScreenHomeMenu(levelType).Forget();
    RunSeconds(0.5);
  }
};

TEST_F(HomeScreen, OneTabShowsAtATimeAndAHastySecondPressIsIgnored) {
  ArriveHome();
  EXPECT_TRUE(IsShown("mainTab"));
  EXPECT_FALSE(IsShown("energyButton"));
  // Pressing the tab that is already open must leave it open.
  OpenTab("btnHome");
  EXPECT_TRUE(IsShown("mainTab"));
  // All three parts must stand in the same line of the file. The quotes keep "main" and "home"
  // from matching inside longer words.
  EXPECT_THAT(ReadLines(dataFolder.Path() / "analytics.jsonl"),
              Contains(AllOf(HasSubstr("button_click"), HasSubstr("\"main\""), HasSubstr("\"home\""))));

  // The second press follows at once, while the first is still being answered, so the challenge
  // tab stays and the event tab never takes its place.
  PressButton("btnChallenge");
  OpenTab("btnEvent");
  EXPECT_TRUE(IsShown("challengeTab") && IsShown("energyButton") && IsShown("iconAddCoin"));
  EXPECT_FALSE(IsShown("mainTab") || IsShown("eventTab"));

  OpenTab("btnCoin");
  EXPECT_TRUE(IsShown("shopTab"));
  EXPECT_FALSE(IsShown("challengeTab") || IsShown("energyButton") || IsShown("iconAddCoin"));

  Reopen(LevelType::EVENT_DAILY);
  EXPECT_TRUE(IsShown("eventTab"));
}

TEST_F(HomeScreen, OnlyAReachedMapCanBeSelectedAndPlayed) {
  // Six cards with map 2 reached: map 1 open, map 2 selected, maps 3 to 5 locked and the last one
  // coming soon.
  ArriveHome(2);
  EXPECT_EQ(Cards(), "oS###?");
  const auto cards = Root().GetComponentsInChildren<HomeLevelItemView>();
  EXPECT_FLOAT_EQ(cards[0]->GetNode().Find<Image>("imgProgress")->FillAmount(), 0);
  EXPECT_FLOAT_EQ(cards[1]->GetNode().Find<Image>("imgProgress")->FillAmount(), 0.6f);

  // Index 0 is the first card's button. The selection moves there and map 2 stays open, which
  // turns "oS" into "So".
  PressButton("btnSelect", 0);
  EXPECT_EQ(Cards(), "So###?");
  game->Tap({540, 1500});
  // The message proves that the tap landed on a locked card. Without it, unchanged letters could
  // also mean that the tap had missed.
  RunUntil([&] { return HasText("Finish the previous map first"); });
  EXPECT_EQ(Cards(), "So###?");

  PressButton("btnPlay");
  WaitForScreen("screen_game_play");
  // The selected map 1 is played, although map 2 is the furthest reached.
  EXPECT_EQ(State().level.value().id, 1);
}

TEST_F(HomeScreen, ReopeningReusesTheCardsWhateverTheyShowedBefore) {
  ArriveHome(3);
  // The handle is kept over all the reopenings and tested at the end, where it holds only if this
  // very card is still alive.
  const Handle<Component> card = Root().GetComponentInChildren<HomeLevelItemView>();
  // Leaves the cards showing map 5, so the next opening has to lock maps 4 and 5 again and bring
  // the selection back to map 3.
  GameMessenger::Publish<MessageType::CheatLevel>(5);
  EXPECT_EQ(Cards(), "ooooS?");
  const size_t nodes = State().nodes;

  // Three openings make a leak add up: one node left behind by each would put the count three too
  // high.
  for (int opening = 0; opening < 3; ++opening) {
    Reopen();
    EXPECT_EQ(Cards(), "ooS##?");
  }
  EXPECT_TRUE(card);
  EXPECT_EQ(State().nodes, nodes);
}

TEST_F(HomeScreen, AGrantedPackIsAnsweredByItsKind) {
  ArriveHome();
  // The button must be there first, or its absence later would prove nothing.
  ASSERT_TRUE(HasButton("btnRemoveAds"));
  Singleton::Of<PurchaseHandler>().GrantPack("id_20002");
  // The button goes without a reload; the reopening then checks that it stays away. This pack
  // opens no dialog, while the next one is answered by the reward dialog.
  RunUntil([&] { return !IsShown("btnRemoveAds"); });
  Reopen();
  EXPECT_FALSE(IsShown("btnRemoveAds"));
  EXPECT_TRUE(State().dialogs.empty());

  Singleton::Of<PurchaseHandler>().GrantPack("id_10001");
  WaitForDialog("modal_reward");
}

TEST_F(HomeScreen, EventsCountDownToMidnightAndStop) {
  ArriveHome();
  OpenTab("btnEvent");
  // Seconds are left out because they run on while the test looks.
  EXPECT_TRUE(HasText("11:59:"));
  EXPECT_TRUE(HasText("6d:23h:59m"));

  // Twelve hours, just more than the 11:59 still shown, so the day ends while the screen is open.
  // The countdown stays at zero until the reopening starts the next day's.
  Do("clock 43200");
  RunSeconds(1);
  EXPECT_TRUE(HasText("00:00"));
  Reopen(LevelType::EVENT_DAILY);
  EXPECT_TRUE(HasText("23:59:"));
}

TEST_F(HomeScreen, EnergyComesBackWhileItIsWatched) {
  ArriveHome();
  SetMoney(MoneyType::ENERGY, 58);
  OpenTab("btnChallenge");
  EXPECT_TRUE(HasText("58/60"));
  // Two points are missing from 60, so each minute must bring one back. The timer shows before
  // both passes and goes once the energy is full.
  for (const char* energy : {"59/60", "60/60"}) {
    EXPECT_TRUE(IsShown("textTime"));
    Do("clock 60");
    RunSeconds(1.5);
    EXPECT_TRUE(HasText(energy));
  }
  EXPECT_FALSE(IsShown("textTime"));
}

TEST_F(HomeScreen, AChallengeCostsItsEnergyOnce) {
  ArriveHome();
  // Written straight into the data, so the screen has to be reopened to show level 3 of 10.
  Data().Level.ChallengeData[1].Level = 3;
  // One short of the price of 10, so the press is refused and nothing is taken.
  SetMoney(MoneyType::ENERGY, 9);
  Reopen(LevelType::CHALLENGE_BALLOON);
  EXPECT_TRUE(HasText("3/10") && HasText("Play 3"));
  PressButton("btnPlay");
  RunUntil([&] { return HasText("Not enough energy"); });
  EXPECT_EQ(State().wallet.energy, 9);

  // Enough for two payments, so a double charge would show as 5 instead of being refused for lack
  // of energy.
  SetMoney(MoneyType::ENERGY, 25);
  // The point is looked up beforehand so that the two taps can follow each other directly, the
  // second before the level has opened.
  const auto buttons = State().buttons;
  const Vec2 play = std::ranges::find(buttons, "btnPlay", &Snapshot::Button::name)->point;
  game->Tap(play);
  game->Tap(play);
  WaitForScreen("screen_game_play");
  EXPECT_EQ(State().wallet.energy, 15);
  EXPECT_EQ(State().level.value().type, LevelType::CHALLENGE_BALLOON);
  EXPECT_EQ(State().level.value().id, 3);
}

TEST_F(HomeScreen, ItComesWholeAndWithTheCurrentMapInView) {
  constexpr int LEVEL = 4;
  WaitForScreen("screen_splash_art");
  // The data must be set while the splash screen is up, so that the first build of the home screen
  // already finds map 4.
  Data().Level.Level = LEVEL;
  BeginMap(LEVEL, 4);
  // The checks come as soon as the splash screen is gone, with no time to settle, so a screen that
  // filled in or scrolled later would fail.
  RunUntil([&] { return State().screen != "screen_splash_art"; });
  EXPECT_TRUE(HasText("Jungle Expedition"));
  EXPECT_TRUE(HasButton("btnPlay"));
}

}  // namespace
}  // namespace magpie
