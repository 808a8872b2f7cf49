/*
 * Plays levels through the real screen and checks what the player sees of them: the parts of each
 * mode, the list of targets and its bubbles, the icons that fly to it, the clock, the adverts and
 * the clouds. A find sends an icon from the scene to the list, and a message tells when it lands;
 * the fixture counts those messages, and many tests wait for them. Time moves in two ways, by
 * running frames for animations and by jumping the clock for countdowns and the pacing of adverts.
 */
#include <fmt/core.h>

#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/navigation/screen_container.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/camera/touch_camera.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/objects/level_object.h"
#include "gameplay/objects/world_object_info.h"
#include "support/home_journey.h"
#include "ui/screens/flights/flying_item.h"
#include "ui/screens/flights/target_flying_item.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

// The first story level has the tutorial.
constexpr int STORY_LEVEL = 2;

// Starts every test from the home screen, with a count of the landings since then. Most helpers
// read the screen as the player sees it, from the shown texts and nodes, and not from the state
// behind it.
class GameplayScreenJourney : public HomeJourney {
protected:
  void SetUp() override {
    HomeJourney::SetUp();
    ArriveHome();
    onLanding = GameMessenger::Scope<MessageType::FlyingItemReached>().Subscribe([this] { ++landings; });
  }
  void TearDown() override {
    // The callback holds this fixture, so it is cut off before the base class takes the rest down.
    onLanding.Dispose();
    HomeJourney::TearDown();
  }

  static Node& Hud() { return UIExtension::Screens().Top()->GetNode(); }

  void FindAndLand(int count) {
    // Taken before the finds, because an icon may land while the player is still at work. The wait
    // asks for the exact number, so one landing too many makes it fail as well.
    const int expected = landings + count;
    Player().Find(count);
    RunUntil([&] { return landings == expected; });
  }
  void MoveClock(int seconds) {
    // The frames after the jump let the screen catch up. They count as time too, so a little more
    // than the given seconds passes.
    Do(fmt::format("clock {}", seconds));
    RunSeconds(0.6);
  }

  // Recognises the clock by its form alone: the first text of five characters with a colon in the
  // middle, such as 05:00. Empty when no such text is shown, which is how a mode without a clock
  // is told.
  std::string ClockFace() {
    for (const auto& text : State().texts) {
      if (text.text.size() == 5 && text.text[2] == ':') return text.text;
    }
    return "";
  }
  // The nodes of that name that are shown in a part of the screen.
  static int CountShown(std::string_view part, std::string_view name) {
    return std::ranges::count_if(
        Hud().Find(part)->GetComponentsInChildren<RectTransform>(), [&](const auto* rect) {
          return rect->GetNode().Name() == name && rect->GetNode().IsActiveInHierarchy();
        });
  }
  // Counts the icons below the UI manager. One that has gone back is found below the pool manager
  // instead, so the two counts tell flying icons from resting ones.
  static size_t IconsInFlight() {
    return SingleBehaviour::Of<UIManager>().GetNode().GetComponentsInChildren<FlyingItem>().size();
  }
  // Presses that cell of the list, and gives the object that its bubble names; 0 when none opens.
  int ObjectInCell(int index) {
    PressButton("btnSelect", index);
    RunSeconds(0.5);
    // Any shown text that equals the name of a required kind counts as the bubble's. Pressing the
    // cell of an open bubble closes it, which gives 0 too.
    const auto kinds = Manager().GetRequirementData().value();
    for (const auto& text : State().texts) {
      for (const auto& kind : kinds) {
        if (text.text == LocalizationUtils::GetObjectName(kind.ObjectId)) return kind.ObjectId;
      }
    }
    return 0;
  }

  int landings = 0;
  ISubscription onLanding;
};

TEST_F(GameplayScreenJourney, EachModeShowsItsOwnParts) {
  struct Mode {
    int type;
    bool hasList;
    bool hasClock;
    int litStages;
    int stars;
  };
  for (const Mode& mode :
       {Mode{LevelType::CLASSIC, true, false, 0, 0}, Mode{LevelType::BONUS_COIN, false, true, 0, 0},
        Mode{LevelType::EVENT_BLACK_WHITE, true, false, 0, 0}, Mode{LevelType::EVENT_DAILY, true, true, 1, 3},
        Mode{LevelType::EVENT_ZEREVE, true, false, 1, 0},
        Mode{LevelType::CHALLENGE_KITTEN, false, true, 0, 0}}) {
    SCOPED_TRACE(mode.type);
    Play(mode.type, STORY_LEVEL);
    EXPECT_EQ(Hud().Find("leftRequirementScroller")->IsActiveInHierarchy(), mode.hasList);
    EXPECT_EQ(!ClockFace().empty(), mode.hasClock);
    EXPECT_EQ(CountShown("stageView", "iconOn"), mode.litStages);
    EXPECT_EQ(CountShown("starView", "on"), mode.stars);
    for (const auto& text : State().texts) EXPECT_TRUE(text.fits) << text.text;
  }
}

// Its picture has a shadow under the lip, over the scene.
TEST_F(GameplayScreenJourney, TheShopButtonAnswersToItsPictureAndNotToItsShadow) {
  Play(LevelType::CLASSIC, STORY_LEVEL);
  const Node& shop = *Hud().Find("btnShop");
  const Rect bounds = CanvasState::Of(shop, CanvasState::Purpose::HitTest)
                          .toScreen.Bounds(RectTransform::OfOrNull(shop)->LocalRect());
  // The bounds have y going up and a tap has it going down, hence the flip. Three pixels above the
  // lower edge is still shadow; nine is the picture.
  game->Tap(playtest::FlipY({bounds.Center().x, bounds.min.y + 3}));
  RunSeconds(1);
  EXPECT_FALSE(HasDialog("modal_shop"));
  game->Tap(playtest::FlipY({bounds.Center().x, bounds.min.y + 9}));
  WaitForDialog("modal_shop");
}

// A target a fraction of a pixel under the shop button is reported at a point on the button.
TEST_F(GameplayScreenJourney, ATargetIsClearOnlyWhereATapAtItsReportedPointReachesTheScene) {
  Play(LevelType::CLASSIC, STORY_LEVEL);
  const Node& shop = *Hud().Find("btnShop");
  const CanvasState state = CanvasState::Of(shop, CanvasState::Purpose::HitTest);
  const Rect area = state.toScreen.Bounds(GraphicRaycaster::HitArea(*RectTransform::OfOrNull(shop), state));
  // Chosen so that rounding crosses the edge: with the edge at 100, the point lies at 99.6, off
  // the button, and is reported as 100, on it.
  const Vec2 underneath{area.Center().x + 0.3f, area.min.y - 0.4f};

  const LevelObject& object = *Manager().GetNode().GetComponentsInChildren<LevelObject>().front();
  Node& camera = Camera::Main()->GetNode();
  const Affine toScreen = Camera::Main()->WorldToScreen();
  // Moves the camera by the target's distance from the wanted point, turned into world units. A
  // target 200 pixels too far right needs the camera 200 pixels further right, which shifts the
  // picture left.
  camera.SetPosition(camera.Position() +
                     toScreen.Inverse().Vector(toScreen.Point(object.TapPosition()) - underneath));
  ASSERT_LT(Distance(Camera::Main()->WorldToScreenPoint(object.TapPosition()), underneath), 0.01f);

  const auto targets = State().targets;
  const auto target = std::ranges::find(targets, object.IdOnMap(), &Snapshot::Target::idOnMap);
  ASSERT_NE(target, targets.end());
  EXPECT_EQ(target->point, playtest::FlipY({std::round(underneath.x), std::round(underneath.y)}));
  EXPECT_TRUE(EventSystem::IsOverInterface(playtest::FlipY(target->point)));
  EXPECT_FALSE(target->clear);
}

TEST_F(GameplayScreenJourney, TheBubbleOfAFindAtTheSideStaysOnScreen) {
  Play(LevelType::EVENT_BLACK_WHITE);
  const Rect view = SingleBehaviour::Of<UIManager>().Camera().View();
  // The finds lie exactly on the left and right edges. Each part must keep half a unit inside: in
  // a view 10 wide, less than 4.5 from the centre.
  for (const float x : {view.min.x, view.max.x}) {
    const auto rent = SingleBehaviour::Of<PoolManager>().Rent<WorldObjectInfo>("world_object_info");
    RunUntil([&] { return rent.IsDone(); });
    rent.Result()->Show(10101, nullptr, {x, view.Center().y});
    for (const char* part : {"iconObject", "textName", "tail"})
      EXPECT_LT(std::abs(rent.Result()->GetNode().Find(part)->Position().x - view.Center().x),
                view.Width() / 2 - 0.5f)
          << part;
  }
}

// Its size and its way up follow the zoom, but it leaves by the same length at every zoom.
TEST_F(GameplayScreenJourney, TheBubbleOfAFindRisesFadesAndGoesBackToThePool) {
  Play(LevelType::EVENT_BLACK_WHITE);
  // The heights and the scale below hold for this zoom only, as both follow it.
  SingleBehaviour::Of<InputManager>().TouchCamera().SetCamZoom(5);
  const Vec2 anchor = SingleBehaviour::Of<UIManager>().Camera().View().Center();
  const auto rent = SingleBehaviour::Of<PoolManager>().Rent<WorldObjectInfo>("world_object_info");
  RunUntil([&] { return rent.IsDone(); });
  Node& bubble = rent.Result()->GetNode();
  const auto height = [&] { return bubble.Position().y - anchor.y; };

  rent.Result()->Show(10101, nullptr, anchor);
  EXPECT_EQ(bubble.LocalScale(), Vec2(0.5f));
  EXPECT_NEAR(height(), 1, 0.001f);
  RunFrames(16);
  EXPECT_NEAR(height(), 0.25f, 0.001f);
  EXPECT_EQ(bubble.Find<SpriteRenderer>("frame")->GetColor().a, 1);
  // Goes on from the 16 frames already run, and the limit of 120 ends the loop if the bubble never
  // goes. At 60 frames a second, 72 frames are 1.2 seconds. The height is read before each frame,
  // so the last one kept is from when the bubble was still shown.
  int frames = 16;
  float last = 0;
  for (; bubble.IsActiveSelf() && frames < 120; ++frames) {
    last = height();
    RunFrames(1);
  }
  EXPECT_EQ(frames, 72) << "1.2 s";
  EXPECT_GT(last, 2);
}

TEST_F(GameplayScreenJourney, TheStoryCounterAimsAtTheEndOfTheOpenArea) {
  Play(LevelType::CLASSIC, STORY_LEVEL);
  EXPECT_TRUE(HasText("0/20"));
  Player().Find(20);
  // Both numbers are running totals: the 20 finds stay counted when the aim moves from 20 to 50.
  EXPECT_TRUE(HasText("20/50"));
}

TEST_F(GameplayScreenJourney, AFinishedKindMovesToTheEndOfTheList) {
  Play(LevelType::EVENT_DAILY);
  const auto kindsLeft = [] {
    const auto kinds = Manager().GetRequirementData().value();
    return std::ranges::count_if(
        kinds, [](const auto& kind) { return Manager().GetRemainObjectNumber(kind.ObjectId) > 0; });
  };
  // Counted before any find, so it still names the last cell after one kind is finished.
  const int kinds = kindsLeft();
  while (kindsLeft() == kinds) FindAndLand(1);
  RunSeconds(2);
  EXPECT_EQ(Manager().GetRemainObjectNumber(ObjectInCell(kinds - 1)), 0);
  EXPECT_GT(Manager().GetRemainObjectNumber(ObjectInCell(0)), 0);
}

TEST_F(GameplayScreenJourney, ABubbleClosesOnAPressOnADragOrByItself) {
  Play(LevelType::CLASSIC, STORY_LEVEL);
  const int first = ObjectInCell(0);
  EXPECT_NE(ObjectInCell(1), first);
  EXPECT_EQ(CountShown("leftRequirementScroller", "frameInfo"), 1);
  // The second press on the same cell closes its bubble and opens no other.
  EXPECT_EQ(ObjectInCell(1), 0);

  ObjectInCell(0);
  RunSeconds(3);
  EXPECT_EQ(CountShown("leftRequirementScroller", "frameInfo"), 0);

  ObjectInCell(3);
  game->Drag({700, 1680}, {640, 1680});
  RunSeconds(0.3);
  EXPECT_EQ(CountShown("leftRequirementScroller", "frameInfo"), 0);

  // One that is still opening closes once it is open.
  PressButton("btnSelect", 0);
  ObjectInCell(1);
  EXPECT_EQ(CountShown("leftRequirementScroller", "frameInfo"), 1);
}

TEST_F(GameplayScreenJourney, CollapsedItStillTakesFindsAndCatchesUpWhenExpanded) {
  Play(LevelType::CLASSIC, STORY_LEVEL);
  PressButton("btnCollapse");
  // Comes while the first press is still being carried out and must be ignored, or the screen
  // would expand again.
  PressButton("btnCollapse");
  RunSeconds(1.5);
  EXPECT_FALSE(HasButton("btnHome"));
  EXPECT_FALSE(HasButton("btnSelect"));
  EXPECT_TRUE(HasButton("btnHint"));

  FindAndLand(1);
  PressButton("btnCollapse");
  RunSeconds(2);
  EXPECT_TRUE(HasButton("btnHome"));
  // Two texts have to count the find made while collapsed, such as the story counter at 1/20.
  EXPECT_EQ(
      std::ranges::count_if(State().texts, [](const auto& text) { return text.text.starts_with("1/"); }), 2);
}

TEST_F(GameplayScreenJourney, ScrollingByAnEarlyFindLeavesNoCellUnseen) {
  Load(LevelType::CLASSIC, STORY_LEVEL);
  RunSeconds(0.8);
  const Handle<Node> sceneObject = Node::Create("found");
  // The last kind of the list is used, so that the list has to scroll to its cell while the level
  // has only just been loaded. The cells must all end at full size.
  GameMessenger::Publish<MessageType::ShowFlyingItemFromWorld>(
      {Manager().GetRequirementData().value().back().ObjectId, sceneObject});
  RunSeconds(4);
  EXPECT_FALSE(sceneObject->IsActiveSelf());
  EXPECT_EQ(landings, 1);
  for (const TargetFlyingItem* slot : Hud().GetComponentsInChildren<TargetFlyingItem>()) {
    if (slot->IsActiveAndEnabled()) EXPECT_EQ(slot->GetNode().Parent()->LocalScale(), Vec2(1));
  }
}

TEST_F(GameplayScreenJourney, AFlightOfNoLengthLands) {
  Play(LevelType::BONUS_COIN);
  Node& sceneObject = Node::Create("found");
  // Puts the start of the flight on its target. A direction or duration worked out from the
  // distance would have only zero to go on, yet the icon must land once and be returned.
  sceneObject.SetPosition(Hud().Find("targetFlyingItemBackup")->Position());
  GameMessenger::Publish<MessageType::ShowFlyingItemFromWorld>(
      {Manager().GetRequirementData().value().front().ObjectId, sceneObject});
  RunSeconds(0.7);
  EXPECT_EQ(landings, 1);
  EXPECT_EQ(IconsInFlight(), 0);
}

TEST_F(GameplayScreenJourney, AFlightWhoseLevelIsLeftTellsNobodyAndGoesBackToThePool) {
  // While the list scrolls to the cell, and in the air.
  for (const int frames : {0, 15}) {
    Play(LevelType::CLASSIC, STORY_LEVEL);
    Player().Find(1);
    RunUntil([] { return IconsInFlight() == 1; });
    RunFrames(frames);
    Manager().GotoHome().Forget();
    RunSeconds(3);
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(IconsInFlight(), 0);
  }
  // Two rounds leave one icon in the pool, so the second flight used the one that the first gave
  // back.
  EXPECT_EQ(SingleBehaviour::Of<PoolManager>().GetNode().GetComponentsInChildren<FlyingItem>().size(), 1);
}

TEST_F(GameplayScreenJourney, ACountdownSitsOutPausesAndEndsTheLevelOnce) {
  Load(LevelType::BONUS_COIN, 1);
  const int interval = Manager().LvlInterval;
  // Five pauses of 600 seconds each must cost the countdown nothing.
  for (int pause = 0; pause < 5; ++pause) {
    Do("focus off");
    MoveClock(600);
    Do("focus on");
  }
  // The two jumps share out the whole interval. For one of 60 seconds, 50 pass here and the level
  // still runs; the next 10 end it.
  MoveClock(interval - 10);
  EXPECT_EQ(Manager().State(), GameState::PLAY);
  MoveClock(10);
  EXPECT_EQ(Manager().State(), GameState::TIMEUP);
  EXPECT_EQ(ClockFace(), "00:00");
  RunSeconds(2);
  EXPECT_EQ(State().dialogs.size(), 1);

  Manager().AddTime(30);
  RunFrames(1);
  // A frame has passed since the time was added, so the face may already have dropped by one.
  EXPECT_TRUE(ClockFace() == "00:30" || ClockFace() == "00:29") << ClockFace();
}

TEST_F(GameplayScreenJourney, AChallengesCountdownWaitsForItsStartAndStopsAtTheLastFind) {
  Play(LevelType::CHALLENGE_KITTEN);
  const std::string whole = ClockFace();
  Do("focus off");
  Do("focus on");
  // Losing and regaining the focus must not start the countdown, and neither must ten minutes of
  // waiting before the start button is pressed.
  MoveClock(600);
  EXPECT_EQ(ClockFace(), whole);

  Player().Find(Manager().GetRemainTargetNumber());
  const std::string last = ClockFace();
  // Comparing the texts is enough: both have two digits on each side of the colon, so they sort
  // like the times.
  EXPECT_LT(last, whole);
  MoveClock(600);
  WaitForDialog("modal_win");
  EXPECT_EQ(ClockFace(), last);
}

TEST_F(GameplayScreenJourney, TheDailyClockCostsStarsAndOutlastsMidnightAndTheStage) {
  // Two minutes before midnight, so the 300 seconds below end at 00:03 on the next day. This clock
  // goes on without the focus, unlike the countdown of a bonus level, and must show five minutes.
  game->GetClock().Set("2027-01-15T23:58:00");
  Play(LevelType::EVENT_DAILY);
  Do("focus off");
  Do("clock 300");
  Do("focus on");
  RunSeconds(1);
  EXPECT_TRUE(ClockFace().starts_with("05:")) << ClockFace();
  EXPECT_EQ(CountShown("starView", "on"), 2);

  MoveClock(120);
  Player().PlayUntil([](const Snapshot&) { return CountShown("stageView", "iconOn") == 2; });
  // The second stage must carry the time on: 5 minutes and then 2 more make at least 07:00, and a
  // clock begun anew would show far less.
  EXPECT_GE(ClockFace(), "07:00");
  EXPECT_EQ(CountShown("starView", "on"), 1);
}

TEST_F(GameplayScreenJourney, ADueInterstitialWaitsForALandingAndThenForTheSpinner) {
  Play(LevelType::CLASSIC, STORY_LEVEL);
  MoveClock(200);
  RunSeconds(3);
  EXPECT_TRUE(State().overlays.empty());

  // The advert has been due since the jump, but only a landing brings the spinner, and the advert
  // follows that. The landing after it brings nothing, as the wait has begun again.
  FindAndLand(1);
  RunSeconds(1);
  EXPECT_EQ(State().overlays, std::vector<std::string>{"activity_show_ads"});
  RunUntil([&] { return State().advert == "interstitial"; });
  PressButton("advertClose");
  FindAndLand(1);
  RunSeconds(1);
  EXPECT_TRUE(State().overlays.empty());
}

TEST_F(GameplayScreenJourney, ASpinnerThatIsCutShortShowsNoAdvertAndThePacingGoesOn) {
  Play(LevelType::CLASSIC, STORY_LEVEL);
  MoveClock(200);
  FindAndLand(1);
  RunSeconds(0.5);
  // Takes the spinner away before its advert. Thirty seconds later the next landing must bring a
  // new one, so the cut must not stop the pacing.
  UIExtension::HideActivity();
  MoveClock(30);
  FindAndLand(1);
  RunSeconds(0.5);
  EXPECT_EQ(State().overlays, std::vector<std::string>{"activity_show_ads"});

  Manager().GotoHome().Forget();
  RunSeconds(4);
  EXPECT_EQ(State().advert, std::nullopt);
  EXPECT_EQ(log.Count("[Gameplay Ads] On show ads failed"), 1);
}

TEST_F(GameplayScreenJourney, TheCloudsOpenOnceWheneverAskedAndLeaveLaterOverlaysAlone) {
  int openings = 0;
  const ISubscription onOpened =
      GameMessenger::Scope<MessageType::LoadingCloudOpened>().Subscribe([&] { ++openings; });
  // During the closing, and after it.
  for (const int frames : {10, 100}) {
    openings = 0;
    Manager().TriggerCloseCloud().Forget();
    RunFrames(frames);
    GameMessenger::Publish<MessageType::TriggerOpenCloud>(true);
    GameMessenger::Publish<MessageType::TriggerOpenCloud>(true);
    UIExtension::ShowActivity({"activity_level_warning"});
    // The opening waits for the end of the closing, at about frame 30. Asked at frame 10, this
    // runs 20 + 58 = 78 frames, up to 88; asked at frame 100, just 58. In both cases the clouds
    // are not yet open, and the next 40 frames must bring one opening for the two requests.
    RunFrames(std::max(30 - frames, 0) + 58);
    EXPECT_EQ(openings, 0);
    RunFrames(40);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(State().overlays, std::vector<std::string>{"activity_level_warning"});
  }
}

TEST_F(GameplayScreenJourney, OnlyAStoryLevelIsLeftWithoutAWarning) {
  Play(LevelType::CLASSIC, STORY_LEVEL);
  PressButton("btnHome");
  WaitForScreen("screen_home_menu");
  Play(LevelType::EVENT_DAILY);
  PressButton("btnHome");
  WaitForDialog("modal_back_home_warning");
}

TEST_F(GameplayScreenJourney, ARunningClockAllocatesNothing) {
  Play(LevelType::BONUS_COIN);
  // Every second has ticks and a new text; only a few have an event, such as a booster's bounce.
  int quietSeconds = 0;
  // Each report covers the time since the one before, so every second is judged by itself. A clock
  // that allocated with each new text would leave no quiet second at all.
  for (int second = 0; second < 20; ++second) {
    RunSeconds(1);
    if (game->TakePerfReport().allocations == 0) ++quietSeconds;
  }
  EXPECT_GE(quietSeconds, 5);
}

}  // namespace
}  // namespace magpie
