/*
 * Drives the camera with simulated fingers and the wheel, and checks what lies under them, what a
 * tap finds and how far the view may go. Gestures are given in screen points whose y grows
 * downwards, while EmptySpot() and the interface count y upwards, so FlipY stands between the two.
 * A gesture holds the scene if WorldAt() gives the same position under the finger before and after
 * it. Frames pass only when they are run, 60 to a second.
 */
#include "engine/scene/camera.h"

#include <gmock/gmock.h>

#include "engine/scene/collider_2d.h"
#include "engine/ui/events/event_system.h"
#include "foundation/loading/game_loader.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/bounds/level_bound_controller.h"
#include "gameplay/camera/focus_camera_on_item.h"
#include "gameplay/camera/input_controller.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/camera/touch_camera.h"
#include "gameplay/objects/level_object.h"
#include "support/level_journey.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

class CameraJourney : public LevelJourney {
protected:
  void SetUp() override {
    LevelJourney::SetUp();
    StartFirstLevel();
  }

  // Half the screen's height shows zoom units of the scene, and y changes its sign because screen
  // points count downwards. The middle of the top edge is (0, -MIDDLE.y) from the centre and so
  // lies zoom units above the camera.
  Vec2 WorldAt(Vec2 point) {
    const Snapshot::Camera camera = State().camera;
    return camera.position + (point - MIDDLE) * Vec2(1, -1) * camera.zoom / MIDDLE.y;
  }

  // Lets go while still moving.
  void Fling(Vec2 step) {
    game->Down(1, MIDDLE);
    for (float frame = 1; frame <= 6; ++frame) {
      RunFrames(1);
      game->Move(1, MIDDLE + step * frame);
    }
    // No frame passes between the last move and the release, so the finger lifts at full speed.
    game->Up(1);
    RunFrames(1);
  }

  // May move the camera to bring the target into view, so positions measured before the call no
  // longer hold. Needs at least one selectable target; value() throws if the target cannot be
  // brought into view.
  Vec2 ClearTarget() {
    const Snapshot state = State();
    return Player()
        .BringIntoView(std::ranges::find(state.targets, true, &Snapshot::Target::selectable)->idOnMap)
        .value();
  }

  // A point of the scene on screen where a tap reaches nothing that could be found.
  static Vec2 EmptySpot() {
    // The search walks a grid with steps of 40 and returns a point with y counted upwards. It can
    // go straight to OnInputClick, but needs FlipY before Tap.
    const Camera& camera = SingleBehaviour::Of<UIManager>().Camera();
    for (float y = 300; y < 1500; y += 40) {
      for (float x = 100; x < 1000; x += 40) {
        if (!EventSystem::IsOverInterface({x, y}) &&
            Collider2D::RaycastAll(camera.ScreenToWorldPoint({x, y})).empty()) {
          return {x, y};
        }
      }
    }
    throw std::runtime_error("The scene has no empty spot on screen");
  }

  // Marks that have been returned stay under the pool's node but are inactive, so only active ones
  // count as shown.
  static int MissMarksShown() {
    return static_cast<int>(std::ranges::count_if(
        SingleBehaviour::Of<PoolManager>().GetNode().Children(),
        [](const auto& node) { return node->Name() == "touch_error" && node->IsActiveSelf(); }));
  }
};

TEST_F(CameraJourney, TheSceneSticksToADragAPinchAndTheWheel) {
  const Vec2 from{400, 700};
  const Vec2 to{560, 1000};
  const Vec2 held = WorldAt(from);
  game->Drag(from, to);
  RunSeconds(1);
  EXPECT_LT(Distance(WorldAt(to), held), 0.01);

  game->Pinch(to, 200, 300);
  // Spreading the fingers from 200 to 300 multiplies the zoom by 2/3, here from 12 to 8. A smaller
  // value shows less of the scene, larger.
  EXPECT_NEAR(State().camera.zoom, 8, 0.01);
  EXPECT_LT(Distance(WorldAt(to), held), 0.01);

  game->Wheel(to, 20);
  RunSeconds(1);
  EXPECT_EQ(State().camera.zoom, 5);
  EXPECT_LT(Distance(WorldAt(to), held), 0.01);
}

TEST_F(CameraJourney, AFlingCoastsAndSpringsBackWithoutEverShowingTheOutside) {
  const float start = State().camera.position.y;
  Fling({0, 15});
  const float released = State().camera.position.y;
  RunSeconds(2);
  // The camera goes farther after the release than it did under the finger.
  EXPECT_GT(State().camera.position.y - released, released - start);

  game->Pinch(MIDDLE, 800, 100);
  const Rect open{{-0.5f, -8}, {21.5f, 33}};
  for (const Vec2 step : {Vec2(80, 120), Vec2(-80, -120)}) {
    Fling(step);
    for (int frame = 0; frame < 90; ++frame, RunFrames(1)) {
      // Two opposite corners are enough: if both lie inside the open region, the whole upright
      // screen does. The check runs in each frame, so even a short glimpse of the outside fails.
      ASSERT_TRUE(open.Grown(0.001f).Contains(WorldAt({0, 0})) &&
                  open.Grown(0.001f).Contains(WorldAt(2.0f * MIDDLE)));
    }
    const Vec2 rest = State().camera.position;
    RunFrames(1);
    // Exact equality over one more frame shows that the motion has ended, not just slowed down.
    EXPECT_EQ(State().camera.position, rest);
  }
}

TEST_F(CameraJourney, AShakyTapFindsAndALongOneDoesNot) {
  const Vec2 target = ClearTarget();
  const auto press = [&](int frames) {
    game->Down(1, target);
    RunFrames(1);
    // The finger shifts by about 18 points, which must still count as a tap and not as a drag.
    game->Move(1, target + Vec2(12, -14));
    RunFrames(frames);
    game->Up(1);
    RunFrames(30);
  };
  // The long press comes first, since it must leave the target in place for the short one to find.
  press(90);
  EXPECT_EQ(Level().remaining, 175);
  press(5);
  EXPECT_EQ(Level().remaining, 174);
}

TEST_F(CameraJourney, AMissIsMarkedForItsFramesAndOtherTapsThatFindNothingAreNot) {
  // The spot counts y upwards and the tap downwards.
  game->Tap(playtest::FlipY(EmptySpot()));
  RunUntil([] { return MissMarksShown() == 1; }, 30);
  int frames = 0;
  // Counts from the frame in which the mark was first seen; the limit of 60 ends the loop if the
  // mark stays.
  for (; MissMarksShown() == 1 && frames < 60; ++frames) RunFrames(1);
  EXPECT_EQ(frames, 25);

  // Over the list of targets.
  const Vec2 onInterface{540, 1800};
  ASSERT_TRUE(EventSystem::IsOverInterface(onInterface));
  game->Tap(onInterface);
  RunFrames(2);
  EXPECT_EQ(MissMarksShown(), 0);

  auto& input = SingleBehaviour::Of<InputController>();
  const Camera& camera = SingleBehaviour::Of<UIManager>().Camera();
  const auto tapAt = [&](Vec2 point, bool isDoubleClick, bool isLongTap) {
    // Goes straight to the controller, which lets the test choose the double and long flags itself
    // instead of timing a finger.
    input.OnInputClick(point, isDoubleClick, isLongTap, /*finger=*/0);
    RunFrames(30);
  };

  // A target in a locked area is reached, and only says that it cannot be taken.
  const auto objects = Manager().GetNode().GetComponentsInChildren<LevelObject>();
  const auto locked = std::ranges::find_if(
      objects, [](const LevelObject* object) { return object->IsTargetObject() && !object->IsSelectable(); });
  ASSERT_NE(locked, objects.end());
  tapAt(camera.WorldToScreenPoint((*locked)->TapPosition()), false, false);
  EXPECT_EQ(log.Errors().size(), 1);
  EXPECT_THAT(log.Errors(), testing::Each(testing::HasSubstr("is not selectable")));
  log.Clear();

  // A double or a long tap on a target, and a miss while the camera glides, do nothing at all.
  const Vec2 target = ClearTarget();
  RunSeconds(1);
  tapAt(target, true, false);
  tapAt(target, false, true);
  EXPECT_EQ(Level().remaining, 175);
  auto& focus = SingleBehaviour::Of<InputManager>().FocusCameraOnItem();
  // With a glide of one second, the two frames run below end well before it does, so the click
  // falls into the glide.
  focus.transitionDuration = 1;
  focus.FocusCameraOnTarget(State().camera.position + Vec2(0, 1));
  input.OnInputClick(EmptySpot(), false, false, /*finger=*/0);
  RunFrames(2);
  EXPECT_EQ(MissMarksShown(), 0);
}

// A thumb that holds the phone on the title or on the list of targets.
TEST_F(CameraJourney, AThumbOnTheInterfaceLeavesTapsDragsAndPinchesToTheOtherFingers) {
  constexpr int THUMB = 7;
  for (const Vec2 rest : {Vec2(540, 92), Vec2(428, 1683)}) {
    SCOPED_TRACE(ToString(rest));
    const Vec2 target = ClearTarget();
    // Taken anew in each round, because the round before has found a target.
    const int remaining = Level().remaining;
    ASSERT_TRUE(EventSystem::IsOverInterface(playtest::FlipY(rest)));
    game->Down(THUMB, rest);
    RunFrames(10);

    game->Tap(target);
    RunFrames(30);
    EXPECT_EQ(Level().remaining, remaining - 1);
    game->Tap(playtest::FlipY(EmptySpot()));
    RunUntil([] { return MissMarksShown() == 1; }, 30);

    // Back and forth, so that the edges of the open areas stay away.
    const Vec2 from = rest.y < MIDDLE.y ? Vec2(400, 700) : Vec2(560, 1000);
    const Vec2 to = rest.y < MIDDLE.y ? Vec2(560, 1000) : Vec2(400, 700);
    const Vec2 held = WorldAt(from);
    game->Drag(from, to);
    RunSeconds(1);
    EXPECT_LT(Distance(WorldAt(to), held), 0.01);
    const float zoom = State().camera.zoom;
    game->Pinch(to, 200, 300);
    // The zoom carries over between the rounds: from 12 the first would end at 8 and the second at
    // about 5.33.
    EXPECT_NEAR(State().camera.zoom, zoom * 2 / 3, 0.01);

    // The thumb itself slides off onto the scene, which stays where it is.
    const Vec2 still = State().camera.position;
    for (int frame = 1; frame <= 20; ++frame) {
      // Moves in 20 small steps, as a sliding thumb does. Having started on the interface, it must
      // not drag the scene even when it reaches the middle.
      game->Move(THUMB, Lerp(rest, MIDDLE, frame / 20.0f));
      RunFrames(1);
    }
    game->Up(THUMB);
    RunSeconds(1);
    EXPECT_EQ(State().camera.position, still);
  }
}

TEST_F(CameraJourney, AFocusGlidesOnceAndAtOnceWithoutTime) {
  const auto objects = Manager().GetAllObjectsInBound();
  // The object nearest to the area's centre is the least likely to be held off by the edges that
  // limit the camera.
  const auto middle = std::ranges::min(objects, {}, [&](const auto& object) {
    return Distance(object->OriginPosition(), Manager().GetCenterOfAreaBounder(0));
  });
  const Task<> first = middle->Focus(0.75f, true);
  EXPECT_TRUE(FocusCameraOnItem::IsTransitionStarted());
  int frames = 0;
  for (; !first.IsDone() && frames < 120; ++frames) RunFrames(1);
  // 0.75 seconds at 60 frames a second are 45 frames.
  EXPECT_NEAR(frames, 45, 1);
  EXPECT_EQ(State().camera.zoom, LevelObject::FOCUS_ZOOM);
  EXPECT_FALSE(FocusCameraOnItem::IsTransitionStarted());

  const Task<> again = middle->Focus(0.75f, true);
  RunFrames(1);
  // The camera is already at the object, so the second focus ends within one frame instead of
  // gliding for another 45.
  EXPECT_TRUE(again.IsDone());

  auto& focus = SingleBehaviour::Of<InputManager>().FocusCameraOnItem();
  focus.transitionDuration = 0;
  const Vec2 next = State().camera.position + Vec2(1, 1);
  focus.FocusCameraOnTarget(next);
  EXPECT_FALSE(FocusCameraOnItem::IsTransitionStarted());
  // No frame has run since the call: without a duration the camera must be there when it returns.
  EXPECT_LT(Distance(SingleBehaviour::Of<InputManager>().TouchCamera().Position(), next), 0.001f);
}

// The camera may go a little below the open areas, while only what lies inside them, edges included, can be
// found.
TEST_F(CameraJourney, TheOpenAreasHoldTheCameraAndWhatCanBeFound) {
  Node& background = Node::Create("background");
  background.SetParent(&Manager().GetNode());
  auto& bounds = background.AddComponent<LevelBoundController>();
  // Makes an object, waits until it is loaded and registers it with the bounds under the id
  // 10101900 plus index. All three are registered before the areas are set.
  const auto place = [&](int index, Vec2 position) -> LevelObject& {
    const auto made = GameLoader::Instantiate("10101", &background);
    RunUntil([&] { return made.IsDone(); });
    auto& object = made.Result()->RequireComponent<LevelObject>();
    const int idOnMap = 10101900 + index;
    object.Initialize({10101, idOnMap, LevelObjectType::HIDDEN_TARGET_OBJECT, position, 1}, false);
    bounds.AddObjectOnMap(idOnMap, object);
    return object;
  };
  const LevelObject& below = place(0, {10, 5});
  const LevelObject& corner = place(1, {20, 40});
  const LevelObject& right = place(2, {30, 20});

  const TouchCamera& camera = SingleBehaviour::Of<InputManager>().TouchCamera();
  // Each area is given as its lower left corner, its upper right corner and its centre. The
  // camera's limit lies 6 below the open area, 10 - 6 = 4, while the other sides match it.
  bounds.Initialize({{0, {0, 10, 20, 40, 10, 25}}, {1, {20, 10, 40, 40, 30, 25}}});
  EXPECT_EQ(std::pair(camera.BoundaryMin, camera.BoundaryMax), std::pair(Vec2(0, 4), Vec2(20, 40)));
  // At (10, 5) the object is within the camera's limits but below the area, so it cannot be found.
  // The one at (20, 40) is exactly on the corner and can.
  EXPECT_FALSE(below.IsSelectable());
  EXPECT_TRUE(corner.IsSelectable());
  EXPECT_FALSE(right.IsSelectable());

  bounds.UpdateBounder(1);
  EXPECT_EQ(std::pair(camera.BoundaryMin, camera.BoundaryMax), std::pair(Vec2(0, 4), Vec2(40, 40)));
  EXPECT_TRUE(right.IsSelectable());
  // The object at (20, 40) touches both areas but is counted once, together with the one at (30,
  // 20).
  EXPECT_EQ(bounds.GetAllObjectsInBound().size(), 2);
  // The object below the areas is not among those that can be found, so there is nothing to
  // remove.
  EXPECT_FALSE(bounds.RemoveObject(10101900));
  EXPECT_TRUE(bounds.RemoveObject(10101901));
  // There is no area 7; the centre of area 0 is given instead.
  EXPECT_EQ(bounds.GetAreaBoundCenter(7), Vec2(10, 25));
  background.Destroy();
}

TEST_F(CameraJourney, QuickTapsOnTwoObjectsAreTwoFindsEvenWhenTheFingersOverlap) {
  game->Pinch(MIDDLE, 800, 100);
  // The points are read only after the camera has come to rest, since they would be out of place
  // if it still moved.
  RunSeconds(1);
  std::vector<Vec2> points;
  for (const Snapshot::Target& target : State().targets) {
    if (target.selectable && target.clear) points.push_back(target.point);
  }
  ASSERT_GE(points.size(), 4);
  game->Tap(points[0]);
  game->Tap(points[1]);
  game->Down(1, points[2]);
  game->Down(2, points[3]);
  // Both fingers are down together for three frames, and this must not be taken for a pinch.
  RunFrames(3);
  game->Up(1);
  game->Up(2);
  RunFrames(1);
  // Two taps in a row and two overlapping ones make four finds: 175 - 4 = 171.
  EXPECT_EQ(Level().remaining, 171);
}

}  // namespace
}  // namespace magpie
