/*
 * Counts how often a service calls its registered entries while the tests run exact numbers of
 * frames. The fixture starts the service on a node of its own, and Tick() runs just enough frames
 * for one call. An entry's action runs inside that call, which lets a test unregister, destroy or
 * throw in the middle of a round.
 */
#include "foundation/tick/time_update_service.h"

#include <gmock/gmock.h>

#include "engine/core/frame_time.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

constexpr int FRAMES_PER_TICK = 31;

struct Ticker : IUpdateTime {
  Task<> UpdateAtFixedInterval() override {
    ++ticks;
    // The count is raised first, so an action that reads ticks sees its own call included.
    if (action) action();
    return {};
  }

  int ticks = 0;
  std::function<void()> action;
};

struct TickerComponent : Component, Ticker {};

class TimeUpdateServiceTest : public GameFixture {
protected:
  void OnStarted() override {
    service = &Node::Create("tick").AddComponent<TimeUpdateService>();
    service->StartUpdateTime();
  }
  void Tick() { RunFrames(FRAMES_PER_TICK); }

  TimeUpdateService* service = nullptr;
  Ticker ticker;
};

TEST_F(TimeUpdateServiceTest, TicksEveryThirtyOneFramesOfScaledTime) {
  service->Register(ticker);
  RunFrames(FRAMES_PER_TICK - 1);
  EXPECT_EQ(ticker.ticks, 0);
  // 30 frames give no tick, and 310 in all give ten.
  RunFrames(1 + 9 * FRAMES_PER_TICK);
  EXPECT_EQ(ticker.ticks, 10);

  service->PauseUpdateTime();
  Tick();
  service->ResumeUpdateTime();
  FrameTime::SetScale(0);
  Tick();
  EXPECT_EQ(ticker.ticks, 10);

  // One frame of two seconds.
  FrameTime::SetScale(120);
  RunFrames();
  FrameTime::SetScale(1);
  // The long frame and the 31 after it add one tick together, however many intervals the two
  // seconds hold.
  RunFrames(FRAMES_PER_TICK);
  EXPECT_EQ(ticker.ticks, 11);
}

TEST_F(TimeUpdateServiceTest, RegistrationsCountAndTakeEffectAtTheNextTick) {
  Ticker withdrawn;
  service->Register(withdrawn);
  service->Unregister(withdrawn);
  service->Register(ticker);
  service->Register(ticker);
  // Registered twice, the entry is called twice in the first tick. The first call unregisters one
  // entry, yet the second still comes and makes 2. The next tick makes 3 and removes the last
  // entry, so the count stays there.
  ticker.action = [&] {
    if (ticker.ticks != 2) service->Unregister(ticker);
  };

  for (const int expected : {2, 3, 3}) {
    Tick();
    EXPECT_EQ(ticker.ticks, expected);
  }
  EXPECT_EQ(withdrawn.ticks, 0);
}

TEST_F(TimeUpdateServiceTest, NeverCallsAnEntryThatHasEndedAndGoesOnAfterAnError) {
  auto& destroyed = Node::Create("view").AddComponent<TickerComponent>();
  // Keeps the component's memory readable after its node is destroyed, for the check of its count
  // below.
  const Object::Hold memory = destroyed.KeepAlive();
  auto freed = std::make_unique<Ticker>();
  Ticker last;
  ticker.action = [&] {
    destroyed.GetNode().Destroy();
    freed.reset();
    throw std::runtime_error("broken");
  };
  // The order matters: ticker comes first, so the two after it end in the middle of the round that
  // would have called them.
  for (Ticker* entry : std::initializer_list<Ticker*>{&ticker, &destroyed, freed.get(), &last})
    service->Register(*entry);

  Tick();
  Tick();
  EXPECT_EQ(destroyed.ticks, 0);
  EXPECT_EQ(last.ticks, 2);
  EXPECT_THAT(log.Errors(), testing::ElementsAre("broken", "broken"));
}

}  // namespace
}  // namespace magpie
