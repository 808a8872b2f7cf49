#include <memory>

#include "engine/core/input.h"
#include "engine/ports/port.h"
#include "engine/scene/component.h"
#include "playtest/commands.h"
#include "playtest/reports.h"
#include "support/journey.h"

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
  EXPECT_EQ(game->GetClock().Now(), start - std::chrono::seconds(2));
}

TEST(PlaytestClock, RefusesADayThatTheCalendarLacks) {
  EXPECT_THROW(VirtualClock().Set("2027-02-31T00:00:00"), std::invalid_argument);
}

TEST_F(PlaytestTool, PointsCountFromTheTopLeft) {
  Do("down 7 100 20");
  Do("frames 1");
  ASSERT_EQ(Input::Current().Touches().size(), 1u);
  EXPECT_EQ(Input::Current().Touches()[0].position, Vec2(100, 1900));
}

TEST_F(PlaytestTool, CountsTheAllocationsOfFramesAndNoOthers) {
  struct Waster : Component {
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
  ++options.seed;
  Restart();
  EXPECT_EQ(Port<Device>().Identifier(), identifier);
  Reinstall();
  EXPECT_NE(Port<Device>().Identifier(), identifier);
}

}  // namespace
}  // namespace magpie
