// Times single operations of the running game, without any drawing.
#include <optional>

#include <benchmark/benchmark.h>

#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/camera/touch_camera.h"
#include "player_state/data_manager.h"
#include "playtest/driver.h"
#include "playtest/player.h"
#include "support/temporary_folder.h"

namespace magpie::bench {
namespace {

// The first level, past its tutorial, at the widest zoom.
class FirstLevel : public benchmark::Fixture {
public:
  void SetUp(benchmark::State& /*state*/) override {
    constexpr int FINDS = 10;
    constexpr int SETTLE_FRAMES = 120;
    _folder.emplace();
    game.emplace(
        playtest::Driver::Options{.dataFolder = _folder->Path(), .log = [](LogLevel, std::string_view) {}});
    playtest::Player(*game).Find(FINDS);
    SingleBehaviour::Of<InputManager>().TouchCamera().SetCamZoom(TouchCamera::CamZoomMax());
    game->RunFrames(SETTLE_FRAMES);
  }
  void TearDown(benchmark::State& /*state*/) override { game.reset(); }

protected:
  std::optional<playtest::Driver> game;

private:
  std::optional<TemporaryFolder> _folder;
};

BENCHMARK_F(FirstLevel, Frame)(benchmark::State& state) {
  while (state.KeepRunning()) game->RunFrames(1);
}

BENCHMARK_F(FirstLevel, DrawList)(benchmark::State& state) {
  while (state.KeepRunning()) benchmark::DoNotOptimize(game->Draw());
}

BENCHMARK_F(FirstLevel, FrameThatSavesTheLevel)(benchmark::State& state) {
  PlayerLevelData& levels = Singleton::Of<DataManager>().Level;
  while (state.KeepRunning()) {
    // A record that has not changed need not be written.
    ++levels.GetOrCreateStoryData(1).ClassicPoint;
    levels.Save();
    game->RunFrames(1);
  }
}

}  // namespace
}  // namespace magpie::bench

BENCHMARK_MAIN();
