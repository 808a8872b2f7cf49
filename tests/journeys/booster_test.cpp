/*
 * Plays levels with the find, compass and magnet boosters and checks what each costs, what it
 * finds and when it stops blocking the game. SetUp brings each test to the same point; State()
 * then gives the snapshot to check, and BaseBooster::IsBlocked() tells whether a booster still
 * holds the game. Use() lets half a second pass after the press, so tests that need the moment
 * right after it call PressButton instead. The first area is complete at 20 finds, and the tests
 * count up to that from six.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "engine/ui/navigation/screen_container.h"
#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "gameplay/objects/level_object.h"
#include "player_state/data_manager.h"
#include "support/level_journey.h"
#include "support/text_files.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// Begins after the tutorial, with six targets found and two of each booster.
class BoosterJourney : public LevelJourney {
protected:
  void SetUp() override {
    LevelJourney::SetUp();
    PassTutorial();
    // Adds only the difference, so the wallet holds two whatever the tutorial left in it.
    Data().AddItem(ItemType::COMPASS, 2 - State().wallet.compass);
    Data().AddItem(ItemType::MAGNET, 2 - State().wallet.magnet);
    RunSeconds(2);
  }

  int Found() { return State().level->total - State().level->remaining; }

  void Use(std::string_view button) {
    PressButton(button);
    RunFrames(30);
  }

  // The target that lies most exactly in the direction of the compass's arrow, and by how many degrees not.
  std::pair<int, float> AimedTarget() {
    const auto& ui = SingleBehaviour::Of<UIManager>();
    // In the arrow's own space its direction is the positive y axis. atan2(x, y) therefore
    // measures the angle away from it: a target at (0, 5) is off by 0 degrees, one at (5, 5) by
    // 45.
    const Affine toArrow = ui.Activity()->Find("rectCompassArrow")->LocalToWorld().Inverse();
    // No angle can exceed 180 degrees, so the first target replaces this start value. With no
    // target in bounds the id stays 0.
    std::pair<int, float> best{0, 360};
    for (const auto& target : Manager().GetAllObjectsInBound()) {
      const Vec2 way = toArrow.Point(target->OriginPosition());
      const float error = std::abs(std::atan2(way.x, way.y)) / RADIANS_PER_DEGREE;
      if (error < best.second) best = {target->IdOnMap(), error};
    }
    return best;
  }
};

TEST_F(BoosterJourney, FindShowsOneTargetForOneItemUntilItIsTapped) {
  Use("btnHint");
  RunSeconds(1);
  EXPECT_EQ(State().wallet.find, 1);
  EXPECT_THAT(ReadLines(dataFolder.Path() / "analytics.jsonl"),
              Contains(AllOf(HasSubstr("\"gameplay\""), HasSubstr("\"1_6\""))));
  const Vec2 shown = State().camera.position;

  game->Pinch(MIDDLE, 600, 200);
  // While a target is being shown, the magnet's button only moves the camera back, and no magnet
  // is taken.
  Use("btnMagnet");
  RunSeconds(1);
  EXPECT_LT(Distance(State().camera.position, shown), 0.5f) << "any button leads back to the target";
  EXPECT_EQ(State().wallet.magnet, 2);

  BaseBooster::FindingObject()->Select();
  Use("btnHint");
  RunSeconds(0.5);
  EXPECT_EQ(State().wallet.find, 0);
  BaseBooster::FindingObject()->Select();
  // Both finds are spent by now, so the button opens the shop instead.
  PressButton("btnHint");
  WaitForDialog("modal_mini_shop");
}

TEST_F(BoosterJourney, FindEndsWhenItsTargetIsFoundDuringTheGlide) {
  PressButton("btnHint");
  // The target is already set by the press. No frame is run in between, so the camera has not
  // arrived yet.
  BaseBooster::FindingObject()->Select();
  RunSeconds(1);
  EXPECT_FALSE(BaseBooster::IsBlocked());
}

TEST_F(BoosterJourney, CompassPointsTrueWhileTheCameraMovesAndEndsWithItsTime) {
  Use("btnCompass");
  const int first = AimedTarget().first;
  // Both gestures move the view off its place, and the arrow must turn to keep pointing at the
  // same target.
  game->Pinch(MIDDLE + Vec2(200, 0), 600, 200);
  game->Drag(MIDDLE, MIDDLE + Vec2(-200, 300));
  RunSeconds(1);
  EXPECT_EQ(AimedTarget().first, first);
  EXPECT_LT(AimedTarget().second, 0.1f);

  Use("btnHint");
  // The find button does nothing while the compass runs, so no item is taken.
  EXPECT_EQ(State().wallet.find, 2);

  game->Tap(Player().BringIntoView(first).value());
  RunSeconds(0.5);
  EXPECT_EQ(Found(), 7);
  EXPECT_LT(AimedTarget().second, 0.1f) << "it goes on to another target";

  RunUntil([&] { return State().overlays.empty(); }, 15 * 60);
  EXPECT_FALSE(BaseBooster::IsBlocked());
  // One compass covers its whole time, however many targets it points to.
  EXPECT_EQ(State().wallet.compass, 1);
}

TEST_F(BoosterJourney, CompassEndsWithTheLastTargetAndTheNewAreaFollows) {
  Player().Find(10);
  Use("btnCompass");
  // Six and ten finds leave four targets in the area, and all are taken while the compass is still
  // on.
  for (const auto& target : Manager().GetAllObjectsInBound()) target->Select();
  RunUntil([&] { return HasDialog("modal_open_map"); }, 60);
  EXPECT_FALSE(BaseBooster::IsBlocked());
}

TEST_F(BoosterJourney, MagnetPullsThreeOrWhatIsLeft) {
  Use("btnMagnet");
  RunSeconds(3);
  EXPECT_EQ(Found(), 9);

  Player().Find(8);
  PressButton("btnMagnet");
  // 17 are found and three are left for the magnet. One of them is selected during its work and
  // must not count twice: the total ends at 20.
  Manager().GetRandomObjectInBound()->Select();
  WaitForDialog("modal_open_map");
  EXPECT_EQ(Found(), 20);
  EXPECT_EQ(State().wallet.magnet, 0);
}

TEST_F(BoosterJourney, AMagnetFlightGoes70UnitsASecondAndEndsInTheFind) {
  const Handle<LevelObject> target = Manager().GetRandomObjectInBound();
  const int found = Found();
  const Task<> flight = target->FlyToMagnet(target->GetNode().Position() + Vec2(35, 0));
  int frames = 0;
  for (; !flight.IsDone() && frames < 120; ++frames) RunFrames(1);
  // 35 units at 70 units a second take half a second, which is 30 frames. The loop's limit of 120
  // ends the test if the flight does not.
  EXPECT_NEAR(frames, 30, 1);
  EXPECT_EQ(Found(), found + 1);
}

TEST_F(BoosterJourney, ClearedOverlayUnblocksAndShowsTheWaitingDialog) {
  Player().Find(12);
  PressButton("btnMagnet");
  RunUntil([&] { return Found() == 20; });
  // 18 were found before, so the magnet completes the area. The dialog has to wait for as long as
  // the overlay is there.
  EXPECT_THAT(State().dialogs, ElementsAre());
  UIExtension::HideActivity();
  EXPECT_FALSE(BaseBooster::IsBlocked());
  RunUntil([&] { return HasDialog("modal_open_map"); }, 30);
}

TEST_F(BoosterJourney, CompassEndsWhileTheBarIsHiddenOrTheClockIsPutBack) {
  Use("btnCompass");
  Node& bar = *UIExtension::Screens().GetNode().Find("boosterManager");
  // The bar is inactive while the clock goes back, so the compass must end without help from
  // either.
  bar.SetActive(false);
  Do("clock -3600");
  RunSeconds(2);
  bar.SetActive(true);
  EXPECT_FALSE(BaseBooster::IsBlocked());
}

TEST_F(BoosterJourney, LeavingInTheMiddleOfABoosterLeavesNothingBehind) {
  for (const char* button : {"btnHint", "btnCompass", "btnMagnet"}) {
    SCOPED_TRACE(button);
    PressButton(button);
    // Checked right after the press, with no frame run, so that leaving really happens in the
    // middle of the booster.
    ASSERT_TRUE(BaseBooster::IsBlocked());
    PressButton("btnHome");
    WaitForScreen("screen_home_menu");
    // Gives anything still under way time to show itself on the home screen before the check.
    RunSeconds(3);
    EXPECT_THAT(State().overlays, ElementsAre());
    Do("play 0 1");
    PassTutorial();
    RunSeconds(2);
  }
}

TEST_F(BoosterJourney, ButtonsBounceInTurn) {
  const Node& screen = UIExtension::Screens().GetNode();
  const std::array<std::string, 3> turns{"btnHint", "btnMagnet", "btnCompass"};
  const auto height = [&](const std::string& button) {
    return screen.Find(button + "/rectIcon")->LocalPosition().y;
  };
  // One icon may be in the air at this moment; the lowest of the three is taken as the height at
  // rest.
  const float rest = std::ranges::min(turns | std::views::transform(height));
  // Waiting for the last button's bounce puts the loop at the start of a round, so the buttons are
  // met in order.
  RunUntil([&] { return height(turns.back()) > rest + 20; });
  RunSeconds(1);
  for (const std::string& button : turns) {
    RunUntil([&] { return height(button) > rest + 20; }, 6 * 60);
    RunSeconds(1);
    EXPECT_NEAR(height(button), rest, 0.01f) << button;
  }
}

TEST_F(BoosterJourney, OtherModesHaveOnlyTheFindButton) {
  Do("play 1 1");
  PassTutorial();
  EXPECT_THAT(log.Errors(), Each(HasSubstr("match mode")));
  // The errors about the mode are expected up to here; clearing them keeps them out of later
  // checks.
  log.Clear();
  Use("btnHint");
  RunSeconds(1);
  EXPECT_FALSE(HasButton("btnCompass") || HasButton("btnMagnet"));
  EXPECT_THAT(ReadLines(dataFolder.Path() / "analytics.jsonl"), Contains(HasSubstr("\"1_Match_0\"")));
}

TEST_F(BoosterJourney, CoinsAreTakenOnlyForABoosterThatStarts) {
  Data().AddMoney(MoneyType::COIN, 5000);
  const int before = State().wallet.coin;
  GameMessenger::Publish<MessageType::ActiveBoosterByMoney>(BoosterType::COMPASS);
  const int after = State().wallet.coin;
  EXPECT_LT(after, before);
  // The compass is still running, so the magnet does not start and the balance must stay as it
  // was.
  GameMessenger::Publish<MessageType::ActiveBoosterByMoney>(BoosterType::MAGNET);
  EXPECT_EQ(State().wallet.coin, after);
}

}  // namespace
}  // namespace magpie
