// The bubble that names a found object must be readable for its whole life: on screen, clear of the
// display's controls, and clear of every other bubble that shows at the same time. These tests look at it as
// a script does, through the boxes of the texts on screen.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/navigation/screen_container.h"
#include "foundation/constants/level_type.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/camera/touch_camera.h"
#include "gameplay/objects/world_object_info.h"
#include "player_state/wallet/resource.h"
#include "support/home_journey.h"
#include "ui/screens/boosters/activity_booster.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

constexpr int STORY_LEVEL = 2;
constexpr Rect SCREEN{{0, 0}, {1080, 1920}};
constexpr float BANNER_HEIGHT = 150;

bool Overlap(const Rect& a, const Rect& b) {
  return !a.Intersection(b).IsEmpty();
}

std::string Describe(const Rect& box) {
  return fmt::format("({}, {}) {}x{}", box.min.x, box.min.y, box.Width(), box.Height());
}

class InfoBubbleJourney : public HomeJourney {
protected:
  void SetUp() override {
    HomeJourney::SetUp();
    ArriveHome();
  }

  // In pixels from the top left, as the tool gives the texts.
  static Rect PixelBox(Node& node) {
    const Rect world = node.LocalToWorld().Bounds(RectTransform::Of(node).LocalRect());
    const Rect screen = Camera::Main()->WorldToScreen().Bounds(world);
    return {{screen.min.x, SCREEN.max.y - screen.max.y}, {screen.max.x, SCREEN.max.y - screen.min.y}};
  }

  // The buttons and the title at the top, the target list and the boosters at the bottom, and the banner.
  static std::vector<Rect> Controls() {
    Node& hud = UIExtension::Screens().Top()->GetNode();
    std::vector<Rect> boxes{{{0, SCREEN.max.y - BANNER_HEIGHT}, SCREEN.max}};
    for (const char* name :
         {"title", "largeTimeView", "daily", "btnHome", "btnShop", "btnMenu", "stageView", "frameBottom"}) {
      Node* node = hud.Find(name);
      if (node->IsActiveInHierarchy()) boxes.push_back(PixelBox(*node));
    }
    return boxes;
  }

  // Each bubble's name with the count below it, which it draws next.
  std::vector<Rect> Bubbles() {
    std::set<std::string> names;
    const auto kinds = Manager().GetRequirementData().value();
    for (const auto& kind : kinds) names.insert(LocalizationUtils::GetObjectName(kind.ObjectId));
    const auto texts = State().texts;
    std::vector<Rect> bubbles;
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
      if (names.contains(texts[i].text)) bubbles.push_back(texts[i].box.Union(texts[i + 1].box));
    }
    return bubbles;
  }

  // Checks every frame until the bubbles have gone, and gives the most that showed at once.
  size_t FollowBubbles() {
    RunUntil([&] { return !Bubbles().empty(); }, 120);
    const std::vector<Rect> controls = Controls();
    size_t most = 0;
    for (int quiet = 0, frame = 0; quiet < 30; ++frame) {
      const std::vector<Rect> bubbles = Bubbles();
      quiet = bubbles.empty() ? quiet + 1 : 0;
      most = std::max(most, bubbles.size());
      for (size_t i = 0; i < bubbles.size(); ++i) {
        SCOPED_TRACE(fmt::format("frame {}, bubble at {}", frame, Describe(bubbles[i])));
        EXPECT_TRUE(SCREEN.Contains(bubbles[i]));
        for (const Rect& control : controls) EXPECT_FALSE(Overlap(bubbles[i], control)) << Describe(control);
        for (size_t j = i + 1; j < bubbles.size(); ++j)
          EXPECT_FALSE(Overlap(bubbles[i], bubbles[j])) << Describe(bubbles[j]);
      }
      if (HasFailure()) break;
      RunFrames(1);
    }
    return most;
  }

  static Vec2 ToWorld(Vec2 pixel) {
    return Camera::Main()->ScreenToWorldPoint({pixel.x, SCREEN.max.y - pixel.y});
  }
};

// A target brought up to just below the controls, and those nearest each side, found by taps.
TEST_F(InfoBubbleJourney, AFindNearTheTopOrASideShowsItsWholeBubble) {
  Play(LevelType::EVENT_BLACK_WHITE);
  const auto byY = [](const auto& target) { return target.point.y; };
  const auto byX = [](const auto& target) { return target.point.x; };
  const auto clearTargets = [this] {
    std::vector<Snapshot::Target> targets;
    std::ranges::copy_if(State().targets, std::back_inserter(targets),
                         [](const auto& target) { return target.clear && target.selectable; });
    return targets;
  };
  // Wherever the layout puts its targets, the topmost is brought up to just below the controls.
  constexpr float NEAR_THE_TOP = 230;
  const auto topmost = std::ranges::min(clearTargets(), {}, byY);
  if (topmost.point.y > NEAR_THE_TOP) {
    Do(fmt::format("drag 540 1200 540 {}", 1200 - (topmost.point.y - NEAR_THE_TOP)));
  }
  std::vector<Snapshot::Target> targets = clearTargets();
  ASSERT_GE(targets.size(), 3);
  // Three different targets: the topmost, then the leftmost and the rightmost of the others.
  std::vector<Snapshot::Target> chosen;
  const auto take = [&](auto found) {
    chosen.push_back(*found);
    targets.erase(found);
  };
  take(std::ranges::min_element(targets, {}, byY));
  take(std::ranges::min_element(targets, {}, byX));
  take(std::ranges::max_element(targets, {}, byX));
  ASSERT_LT(chosen[0].point.y, 300) << "a target near the top";
  for (const auto& target : chosen) {
    SCOPED_TRACE(target.idOnMap);
    Do(fmt::format("tap {} {}", target.point.x, target.point.y));
    EXPECT_EQ(FollowBubbles(), 1);
  }
}

// Where the room is too low for the whole way up, as at the largest zoom, it still stays clear, and its tail
// still points at the object.
TEST_F(InfoBubbleJourney, ABubbleAtAnyEdgeAndZoomStaysOnScreenAndClearOfTheControls) {
  Play(LevelType::EVENT_DAILY);
  for (const float zoom : {TouchCamera::CamZoomMin(), 12.0f, TouchCamera::CamZoomMax()}) {
    SingleBehaviour::Of<InputManager>().TouchCamera().SetCamZoom(zoom);
    RunFrames(1);
    for (const Vec2 anchor :
         {Vec2(540, 10), Vec2(10, 200), Vec2(1070, 300), Vec2(540, 960), Vec2(10, 1500), Vec2(1070, 1900)}) {
      SCOPED_TRACE(fmt::format("zoom {}, at ({}, {})", zoom, anchor.x, anchor.y));
      const auto rent = SingleBehaviour::Of<PoolManager>().Rent<WorldObjectInfo>("world_object_info");
      RunUntil([&] { return rent.IsDone(); });
      rent.Result()->Show(Manager().GetRequirementData().value().front().ObjectId, nullptr, ToWorld(anchor));
      // The tail points at the object: down from a bubble above it, up from one that had to go below.
      const Node& bubble = rent.Result()->GetNode();
      const float frame = bubble.Find("frame")->Position().y;
      EXPECT_EQ(bubble.Find("tail")->Position().y > frame, frame < ToWorld(anchor).y);
      EXPECT_EQ(FollowBubbles(), 1);
    }
  }
}

// They show at the magnet, which must not cover them.
TEST_F(InfoBubbleJourney, TheMagnetsThreeBubblesCanEachBeRead) {
  Play(LevelType::CLASSIC, STORY_LEVEL);
  Data().AddItem(ItemType::MAGNET, 1);
  PressButton("btnMagnet");
  RunUntil([&] { return !Bubbles().empty(); }, 120);
  const auto& overlay =
      SingleBehaviour::Of<UIManager>().Activity()->GetComponentInChildren<ActivityBooster>()->GetNode();
  for (const auto* bubble :
       SingleBehaviour::Of<PoolManager>().GetNode().GetComponentsInChildren<WorldObjectInfo>()) {
    if (bubble->IsActiveAndEnabled())
      EXPECT_TRUE(
          overlay.RequireComponent<Canvas>().IsDrawnBefore(*bubble->GetNode().Find<SpriteRenderer>("frame")));
  }
  EXPECT_EQ(FollowBubbles(), 3);
}

// Finds in quick succession, close together and near the top.
TEST_F(InfoBubbleJourney, QuickFindsShowBubblesThatDoNotCoverEachOther) {
  Play(LevelType::EVENT_BLACK_WHITE);
  for (const Vec2 anchor : {Vec2(540, 400), Vec2(600, 380), Vec2(560, 200)}) {
    const auto rent = SingleBehaviour::Of<PoolManager>().Rent<WorldObjectInfo>("world_object_info");
    RunUntil([&] { return rent.IsDone(); });
    rent.Result()->Show(Manager().GetRequirementData().value().front().ObjectId, nullptr, ToWorld(anchor));
    RunFrames(8);
  }
  EXPECT_EQ(FollowBubbles(), 3);
}

}  // namespace
}  // namespace magpie
