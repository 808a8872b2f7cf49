/*
 * Sends text commands to a running game and checks the answers: an error object for a bad line, an
 * empty object for success, JSON for a state. Points go in and boxes come out in pixels counted
 * from the top left, while the engine counts y upwards. The later tests check what repeatable play
 * rests on: a seed decides the run, and measuring counts nothing but the frames.
 */
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/input.h"
#include "engine/ports/port.h"
#include "engine/scene/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/navigation/screen_container.h"
#include "engine/ui/widgets/text.h"
#include "playtest/commands.h"
#include "playtest/reports.h"
#include "support/journey.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

using PlaytestTool = Journey;

TEST_F(PlaytestTool, ABadCommandIsAnErrorAndDoesNothing) {
  const DateTime start = game->GetClock().Now();
  for (const char* line :
       {"", "dance", "frames", "frames -1", "frames 1.5", "frames 1 2", "tap 1", "tap 1 nan", "tap 1 2 3",
        "drag 0 0 1e30 0", "network maybe", "clock 1e18", "state now", "\xff"}) {
    EXPECT_TRUE(RunCommand(*game, line).starts_with(R"({"error":")")) << line;
  }
  EXPECT_EQ(game->GetClock().Now(), start);
  EXPECT_EQ(RunCommand(*game, " frames\t60\r"), "{}");
  EXPECT_EQ(Do("clock -3"), "{}");
  // The 60 frames moved the clock on by one second and the command took it back by three, which
  // leaves it two behind. The rejected lines must not have moved it at all.
  EXPECT_EQ(game->GetClock().Now(), start - std::chrono::seconds(2));
}

TEST(PlaytestClock, RefusesADayThatTheCalendarLacks) {
  EXPECT_THROW(VirtualClock().Set("2027-02-31T00:00:00"), std::invalid_argument);
}

TEST_F(PlaytestTool, PointsCountFromTheTopLeft) {
  Do("down 7 100 20");
  Do("frames 1");
  ASSERT_EQ(Input::Current().Touches().size(), 1u);
  // The command's y of 20 is measured down from the top and the engine's up from the bottom, so
  // 1920 - 20 gives 1900.
  EXPECT_EQ(Input::Current().Touches()[0].position, Vec2(100, 1900));
}

TEST_F(PlaytestTool, GivesEachTextsBoxInWholePixelsFromTheTopLeft) {
  WaitForScreen("screen_game_play");
  RunSeconds(3);
  Node& title = *UIExtension::Screens().Top()->GetNode().Find("txtLevelName");
  const Rect world = title.LocalToWorld().Bounds(RectTransform::Of(title).LocalRect());
  const Rect pixels = Camera::Main()->WorldToScreen().Bounds(world);
  const auto texts = nlohmann::ordered_json::parse(Do("state"))["texts"];
  const auto shown = std::ranges::find(texts, title.GetComponent<Text>()->GetText(), [](const auto& text) {
    return text["text"].template get<std::string>();
  });
  ASSERT_NE(shown, texts.end());
  std::vector<std::string> keys;
  for (const auto& [key, value] : shown->items()) {
    keys.push_back(key);
    if (key != "text" && key != "fits") EXPECT_TRUE(value.is_number_integer()) << key;
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"text", "fits", "x", "y", "w", "h"}));
  EXPECT_NEAR((*shown)["x"].get<int>(), pixels.min.x, 1);
  // The top edge of the box is its largest y in engine pixels, so max.y is flipped here and not
  // min.y. The tolerance of 1 allows for rounding to whole pixels.
  EXPECT_NEAR((*shown)["y"].get<int>(), 1920 - pixels.max.y, 1);
  EXPECT_NEAR((*shown)["w"].get<int>(), pixels.Width(), 1);
  EXPECT_NEAR((*shown)["h"].get<int>(), pixels.Height(), 1);
}

TEST_F(PlaytestTool, CountsTheAllocationsOfFramesAndNoOthers) {
  struct Waster : Component {
    // Each update allocates a new int before the old one is freed, so 100 frames make at least 100
    // allocations.
    void Update() override { garbage = std::make_unique<int>(); }
    std::unique_ptr<int> garbage;
  };
  Node& node = Node::Create("waster");
  node.SurviveSceneLoads();
  node.AddComponent<Waster>();
  RunFrames(100);
  const playtest::PerfReport report = game->TakePerfReport();
  EXPECT_EQ(report.frames, 100);
  EXPECT_GE(report.allocations, 100u);

  // Taking a report also starts the count again. Building this snapshot happens outside a frame,
  // so the next report must still show zero.
  State();
  EXPECT_EQ(game->TakePerfReport().allocations, 0u);
}

TEST_F(PlaytestTool, TheSameSeedAndInputGiveTheSameGame) {
  const auto play = [&] {
    RunSeconds(15);
    Do("drag 500 900 300 700");
    Do("tap 540 960");
    RunSeconds(1);
    return Port<Device>().Identifier() + ToJson(State());
  };
  const std::string first = play();
  Reinstall();
  EXPECT_EQ(play(), first);
}

TEST_F(PlaytestTool, TheDeviceIdentifierIsDrawnOnceAnInstall) {
  const std::string identifier = Port<Device>().Identifier();
  EXPECT_EQ(identifier.size(), 32u);
  // With a new seed, an unchanged identifier after the restart shows that it was kept and not
  // drawn again.
  ++options.seed;
  Restart();
  EXPECT_EQ(Port<Device>().Identifier(), identifier);
  Reinstall();
  EXPECT_NE(Port<Device>().Identifier(), identifier);
}

}  // namespace
}  // namespace magpie
