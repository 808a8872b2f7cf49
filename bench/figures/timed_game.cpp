/*
 * Plays the game in this process through a driver and times it frame by frame. Every timed frame
 * passes through RunFrame, which adds its samples to the costs it is given. Run paces such frames
 * to the clock, while Pan lets them follow at once. A load is one frame with the request, then
 * frames until the level manager is done, then a fixed stretch to settle. Frames that should not
 * count go into costs that are thrown away.
 */
#include "figures/timed_game.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/core/frame_time.h"
#include "engine/scene/camera.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/camera/touch_camera.h"
#include "gameplay/level/level_manager.h"
#include "playtest/game_hooks.h"
#include "playtest/player.h"
#include "ui/screens/root/constant_ui.h"

namespace magpie::bench {
namespace {

using std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds FRAME{1000.0 / FrameTime::FRAMES_PER_SECOND};
constexpr int FINDS_TO_OPEN_ALL_AREAS = 100;
// Until the clouds have parted and the display has slid in.
constexpr int SETTLE_FRAMES = 90;
constexpr int FINGER = 0;
// World units: a brisk drag at the widest zoom.
constexpr float WAY_PER_FRAME = 0.4f;
// The camera's way through the world: up one side, down the other, and across.
constexpr std::array<Vec2, 6> TOUR{{{11, 16}, {11, 49}, {32, 49}, {32, 16}, {21, 33}, {11, 16}}};

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return Milliseconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)).count();
}

LevelManager& Levels() {
  return SingleBehaviour::Of<LevelManager>();
}

void OpenAllAreas(const playtest::Driver::Options& options) {
  playtest::Driver driver(options);
  playtest::Player player(driver);
  for (int level = 1; level <= TimedGame::STORY_LEVELS; ++level) {
    if (level > 1) playtest::PlayLevel(LevelType::CLASSIC, level);
    player.Find(FINDS_TO_OPEN_ALL_AREAS + 1);
  }
}

}  // namespace

TimedGame::TimedGame() {
  playtest::Driver::Options options{.dataFolder = _folder.Path(), .log = [](LogLevel, std::string_view) {}};
  // The driver that makes the save lives only inside this call, so it is gone before the timed one
  // opens the same folder.
  OpenAllAreas(options);

  options.pacing = AssetStore::Pacing::Background;
  // Captures this, so the object must stay where it was made.
  options.log = [this](LogLevel, std::string_view) { _hasLogged = true; };
  _driver.emplace(options);
  _driver->SetRendering(true);
  FrameCosts ignored;
  while (playtest::Snapshot::Take(*_driver).screen != ConstantUI::SCREEN_HOME_MENU) Run(1, ignored);
  Run(SETTLE_FRAMES, ignored);
}

void TimedGame::Run(int frames, FrameCosts& costs, const std::function<void()>& action) {
  for (int frame = 0; frame < frames; ++frame) {
    // Set before the frame, so that the sleep takes only what is left: about 11.7 ms after a frame
    // of 5 ms, and nothing after one longer than 16.7 ms.
    const auto next = steady_clock::now() + FRAME;
    RunFrame(costs, frame == 0 ? action : nullptr);
    std::this_thread::sleep_until(next);
  }
}

void TimedGame::LoadStoryLevel(int level, FrameCosts& costs) {
  Run(1, costs, [level] { playtest::PlayLevel(LevelType::CLASSIC, level); });
  RunUntilLoaded(costs);
}

void TimedGame::GoHome(FrameCosts& costs) {
  Run(1, costs, [] { Levels().GotoHome().Forget(); });
  RunUntilLoaded(costs);
}

void TimedGame::RunUntilLoaded(FrameCosts& costs) {
  while (Levels().IsLoading()) Run(1, costs);
  Run(SETTLE_FRAMES, costs);
}

void TimedGame::SetZoom(float zoom) {
  SingleBehaviour::Of<InputManager>().TouchCamera().SetCamZoom(zoom);
}

void TimedGame::Pan(float zoom, FrameCosts& costs) {
  SetZoom(zoom);
  const Camera& camera = *Camera::Main();
  Vec2 finger = Display::Current().Viewport().Center();
  // Keeps touching down and letting go out of the caller's costs.
  FrameCosts press;
  _driver->Down(FINGER, finger);
  RunFrame(press);

  for (const Vec2 goal : TOUR) {
    // The map follows the finger, so the finger moves against the camera's way, with y flipped for
    // the screen. From (11, 16) to (11, 49) at 40 pixels a unit that is (0, 1320), in 33 / 0.4 =
    // 82 frames, rounded down.
    const Vec2 way = (camera.View().Center() - goal) * camera.PixelsPerUnit() * Vec2(1, -1);
    const int frames = static_cast<int>(Length(way) / camera.PixelsPerUnit() / WAY_PER_FRAME);
    // A way shorter than 0.4 units gives no frames, and the division below is then never reached.
    for (int frame = 0; frame < frames; ++frame) {
      finger += way / static_cast<float>(frames);
      _driver->Move(FINGER, finger);
      RunFrame(costs);
    }
  }
  _driver->Up(FINGER);
  RunFrame(press);
}

void TimedGame::RunFrame(FrameCosts& costs, const std::function<void()>& action) {
  const auto start = steady_clock::now();
  const double threadStart = ThreadMilliseconds();
  if (action) action();
  _driver->RunFrames(1);
  // Both clocks are read before the report is taken, so that collecting it adds nothing to the
  // frame.
  costs.whole.Add(Milliseconds(steady_clock::now() - start).count());
  costs.mainThread.Add(ThreadMilliseconds() - threadStart);

  const playtest::PerfReport report = _driver->TakePerfReport();
  costs.game.Add(report.longest);
  costs.mostDrawCalls = std::max(costs.mostDrawCalls, report.drawCalls);
  costs.drawnFrames += report.drawnFrames;
  // The flag is cleared on every frame, so a log line exempts only the frame it fell in.
  if (!std::exchange(_hasLogged, false)) costs.allocations += report.allocations;
}

}  // namespace magpie::bench
