// The game on a save whose story maps have all their areas open, drawn off screen, with every frame timed.
// As in the real program, assets and pages arrive in the background, when they are ready.
#pragma once

#include <functional>
#include <optional>

#include "figures/samples.h"
#include "playtest/driver.h"
#include "support/temporary_folder.h"

namespace magpie::bench {

// Of a stretch of frames, in milliseconds.
struct FrameCosts {
  // Until the picture is finished.
  Samples whole;
  // The processor time of the main thread, with that in the graphics driver.
  Samples mainThread;
  // Update, layout and draw list.
  Samples game;
  int mostDrawCalls = 0;
  int drawnFrames = 0;
  // Of the frames that logged nothing, as an event does.
  uint64_t allocations = 0;
};

class TimedGame {
public:
  static constexpr int STORY_LEVELS = 5;

  // Lets the bot make the save, and starts the game on it as far as the home screen.
  TimedGame();

  // These run 60 frames a second. The action counts as part of the first frame.
  void Run(int frames, FrameCosts& costs, const std::function<void()>& action = {});
  void LoadStoryLevel(int level, FrameCosts& costs);
  void GoHome(FrameCosts& costs);

  // Drags the map about with one finger, so that all of it comes into view. The frames follow one another
  // without a pause, as the floor's do.
  void Pan(float zoom, FrameCosts& costs);
  void SetZoom(float zoom);

private:
  void RunFrame(FrameCosts& costs, const std::function<void()>& action = {});
  void RunUntilLoaded(FrameCosts& costs);

  TemporaryFolder _folder;
  bool _hasLogged = false;
  std::optional<playtest::Driver> _driver;
};

}  // namespace magpie::bench
