/*
 * Builds an application on the fixture's fakes and drives it frame by frame on the virtual clock.
 * The launch and the waits come down to RunFrames, where the clock moves before the step, so that
 * a step sees its own frame's time.
 */
#include "support/game_fixture.h"

#include "engine/core/frame_time.h"
#include "platform/system/environment.h"

namespace magpie {

void GameFixture::Start() {
  application.emplace(
      Application::Ports{
          .clock = clock, .device = device, .saves = store, .preferences = store, .audio = audio},
      Application::Options{.assetFolder = FindAssetFolder(), .dataFolder = dataFolder.Path()});
  OnStarted();
}

void GameFixture::TearDown() {
  // Ends the application first, so that lines it logs while closing are printed too.
  application.reset();
  if (HasFailure()) log.Print();
}

void GameFixture::Restart() {
  // The fakes and the clock are not renewed, so their counts and recorded voices carry over.
  application.reset();
  Start();
}

void GameFixture::Launch() {
  Await(application->Launch());
}

void GameFixture::RunFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    clock.AdvanceFrame();
    application->Step();
  }
}

void GameFixture::RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::lround(seconds * FrameTime::FRAMES_PER_SECOND)));
}

void GameFixture::RunUntil(const std::function<bool()>& condition, int patienceFrames) {
  for (int frame = 0; !condition(); ++frame) {
    // The condition is tested before the first frame and after the last: a patience of 3 means
    // four looks and three frames.
    if (frame == patienceFrames) throw std::runtime_error("What the test waits for did not happen");
    RunFrames();
  }
}

}  // namespace magpie
