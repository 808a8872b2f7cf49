// A test that plays the whole game as a player would, through the playtest driver, from a fresh install in a
// folder of its own. A step that cannot be taken throws, which fails the test with the game's state and log.
// Any line in the error log fails it too: a journey that provokes errors checks them and clears the log.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "playtest/snapshot.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace magpie {

class Journey : public testing::Test {
protected:
  using Snapshot = playtest::Snapshot;

  static constexpr int PATIENCE_FRAMES = 60 * 60;

  // Starts the game in English.
  void SetUp() override;
  void TearDown() override;

  // Ends the game and starts it again on the same saves; the clock keeps its time.
  void Restart();
  // The same, without the saves, and at the time at which the test began.
  void Reinstall();

  Snapshot State() { return Snapshot::Take(*game); }
  bool HasButton(std::string_view name);
  bool HasDialog(std::string_view key);
  // Whether a text on screen contains these words.
  bool HasText(std::string_view words);

  void RunFrames(int frames) { game->RunFrames(frames); }
  void RunSeconds(double seconds);
  void RunUntil(const std::function<bool()>& condition, int patienceFrames = PATIENCE_FRAMES);
  void WaitForScreen(std::string_view key);
  void WaitForDialog(std::string_view key);
  // Waits until a button of that name can be pressed, and taps it; the index picks among namesakes.
  void PressButton(std::string_view name, int index = 0);
  // One line of the tool's language, such as "ads fail". Gives the answer; throws when that is an error.
  std::string Do(std::string_view command);

  LogCapture log;
  TemporaryFolder dataFolder;
  // What the next start uses.
  playtest::Driver::Options options;
  std::optional<playtest::Driver> game;

private:
  std::optional<Vec2> FindButton(std::string_view name, int index);
  void Await(const std::string& what, const std::function<bool()>& condition,
             int patienceFrames = PATIENCE_FRAMES);
};

}  // namespace magpie
