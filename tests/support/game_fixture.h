// A test of game code. The application runs on the baked assets, with a fake device, store and loudspeaker, a
// virtual clock, and the local services in a temporary folder. Its scene is empty and no record is read until
// the test asks for something, so a test can first put texts into `store.records`; Launch starts the real
// game.
#pragma once

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "app/application.h"
#include "platform/system/virtual_clock.h"
#include "support/fake_audio_output.h"
#include "support/fake_device.h"
#include "support/fake_store.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace magpie {

class GameFixture : public testing::Test {
protected:
  static constexpr int PATIENCE_FRAMES = 60 * 60;

  void SetUp() override { Start(); }
  // Stops the application while the fakes of a derived fixture still exist, and prints the log of a failed
  // test.
  void TearDown() override;
  // Runs after every start: the place for ProvidePort with a fake, and for scene objects that all tests need.
  virtual void OnStarted() {}

  // Stops the application and starts a new one, with an empty scene, on the same saves.
  void Restart();
  // Loads the first scene as the real program does, and runs the frames that takes.
  void Launch();

  // Each frame also moves the clock on.
  void RunFrames(int frames = 1);
  void RunSeconds(double seconds);
  // Throws, which fails the test, when the condition does not come true in time.
  void RunUntil(const std::function<bool()>& condition, int patienceFrames = PATIENCE_FRAMES);
  // Runs frames until the task has ended, and gives its result or throws its error.
  template <class T>
  T Await(const Task<T>& task) {
    RunUntil([&] { return task.IsDone(); });
    return task.Result();
  }

  LogCapture log;
  TemporaryFolder dataFolder;
  VirtualClock clock;
  FakeDevice device;
  FakeStore store;
  FakeAudioOutput audio;
  std::optional<Application> application;

private:
  void Start();
};

}  // namespace magpie
