// Measures the game against the bare window and prints every figure beside its floor and its limit
// (docs/performance.md). Fails when one is missed.
#include <cstdlib>

#include <fmt/format.h>

#include "engine/ui/navigation/modal.h"
#include "engine/ui/navigation/modal_container.h"
#include "figures/crowded_scenery.h"
#include "figures/programs.h"
#include "figures/table.h"
#include "figures/timed_game.h"
#include "floor/peak_memory.h"
#include "foundation/localization/localization_utils.h"
#include "gameplay/camera/touch_camera.h"
#include "playtest/game_hooks.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie::bench {
namespace {

constexpr double FRAME_FACTOR = 3;
// Of the bare window's frame: against a floor of 2 ms the game's own work may take 0.4 ms.
constexpr double GAME_SHARE_FACTOR = 0.2;
constexpr double CROWDED_FACTOR = 2;
constexpr double EVENT_FRAME_FACTOR = 6;
constexpr double START_FACTOR = 4;
constexpr double MEMORY_ALLOWANCE_MEGABYTES = 200;
constexpr int MOST_DRAW_CALLS = 20;
constexpr int SCENERY_COPIES = 10;

// The game and the floor take turns, so that whatever else the machine does weighs on both.
constexpr int ROUNDS = 5;
constexpr int TRANSITION_FRAMES = 30;
// Until the last of a screen's opening animations has ended.
constexpr int REST_FRAMES = 240;
constexpr int STILL_FRAMES = 120;
constexpr std::array DIALOGS{
    ConstantUI::MODAL_SETTING,    ConstantUI::MODAL_LANGUAGE,          ConstantUI::MODAL_SHOP,
    ConstantUI::MODAL_REMOVE_ADS, ConstantUI::MODAL_COLLECTION,        ConstantUI::MODAL_RATING,
    ConstantUI::MODAL_PAUSE,      ConstantUI::MODAL_BACK_HOME_WARNING, ConstantUI::MODAL_WIN};

// The table and the game are all that passes between the steps. Their order matters, as each step
// finds the game where the one before left it.
class Figures {
public:
  bool Measure() {
    // The launches come first, while no game runs in this process to compete with them.
    MeasureStart();
    _game.emplace();
    const int fullest = PlayEveryWorld();
    MeasurePanning(fullest);
    MeasureDialogs();
    MeasureLanguages();
    // Read before the crowded scenery is loaded, since a peak never falls again and would include
    // it. 307200 kilobytes count as 300 MB.
    _table.AddAbove("peak memory", static_cast<double>(PeakKilobytes()) / 1024,
                    Floor::Measure().peakMegabytes, MEMORY_ALLOWANCE_MEGABYTES);
    // Last, because the asset store keeps the crowded scenery under the level's key.
    MeasureCrowded(fullest);
    return _table.HaveAllHeld();
  }

private:
  void MeasureStart() {
    Samples bare;
    Samples game;
    int frames = 0;
    for (int round = 0; round < ROUNDS; ++round) {
      bare.Add(Start::OfBareWindow().milliseconds);
      const Start start = Start::OfGame();
      game.Add(start.milliseconds);
      // Summed over the rounds against a limit of 0, so a single frame in any launch misses the
      // figure.
      frames += start.framesWhileMinimised;
    }
    _table.AddTimes("first picture", game.Median(), bare.Median(), START_FACTOR);
    _table.AddCount("frames drawn while minimised", frames, 0);
  }

  // Gives the level whose frames cost the most.
  int PlayEveryWorld() {
    FrameCosts loads;
    Samples floor;
    // The ratio comes first, so that pairs compare by it; equal ratios give the higher level.
    std::pair<double, int> fullest;
    for (int level = 1; level <= TimedGame::STORY_LEVELS; ++level) {
      _game->LoadStoryLevel(level, loads);
      FrameCosts close;
      _game->Pan(TouchCamera::CamZoomMin(), close);
      FrameCosts wide;
      _game->Pan(TouchCamera::CamZoomMax(), wide);
      // Taken right after the pan, so that both sides of the ratio see much the same load on the
      // machine. A median of 6 ms over a bare frame of 2 ms ranks the level at 3.
      const double bare = Floor::Measure().frameMilliseconds;
      floor.Add(bare);
      _table.AddTimes(fmt::format("story map {}: median frame", level), wide.whole.Median(), bare,
                      FRAME_FACTOR);
      fullest = std::max(fullest, {wide.whole.Median() / bare, level});
      _game->GoHome(loads);
    }
    AddDearestFrame("level loads", loads, floor.Median());
    return fullest.second;
  }

  void MeasurePanning(int level) {
    FrameCosts load;
    _game->LoadStoryLevel(level, load);
    // Runs out the opening animations into costs that are dropped, so that they weigh neither on
    // the times nor on the allocations of the pan.
    _game->Run(REST_FRAMES, load);
    FrameCosts costs;
    Samples floor;
    for (int round = 0; round < ROUNDS; ++round) {
      _game->Pan(TouchCamera::CamZoomMax(), costs);
      floor.Add(Floor::Measure().frameMilliseconds);
    }
    const auto name = [&](std::string_view what) { return fmt::format("fullest map ({}): {}", level, what); };
    _table.AddTimes(name("median frame"), costs.whole.Median(), floor.Median(), FRAME_FACTOR);
    // With 1000 frames this is the sorted sample at index (1000 * 99 - 1) / 100 = 989, so ten
    // frames may lie beyond it.
    _table.AddTimes(name("game's share, 99th percentile"), costs.game.Percentile(99), floor.Median(),
                    GAME_SHARE_FACTOR);
    _table.AddCount(name("draw calls"), costs.mostDrawCalls, MOST_DRAW_CALLS);
    _table.AddCount(name("allocations"), static_cast<double>(costs.allocations), 0);
  }

  // Over the level, where they cost the most.
  void MeasureDialogs() {
    // One set of costs for all dialogs, so the figure is the dearest frame among all their
    // openings and closings. MeasurePanning has left its level loaded beneath them.
    FrameCosts costs;
    for (const char* dialog : DIALOGS) {
      OpenDialog(dialog, costs);
      CloseDialog(costs);
    }
    AddDearestFrame("dialogs", costs, Floor::Measure().frameMilliseconds);
  }

  void MeasureLanguages() {
    FrameCosts ignored;
    _game->GoHome(ignored);
    OpenDialog(ConstantUI::MODAL_LANGUAGE, ignored);
    FrameCosts costs;
    for (const Locale& locale : Localization::AvailableLocales()) {
      // Capturing the locale by reference works because Run calls the action within its first
      // frame, before the loop moves on.
      _game->Run(TRANSITION_FRAMES, costs, [&] { LocalizationUtils::ChangeLocale(locale).Forget(); });
    }
    AddDearestFrame("language changes", costs, Floor::Measure().frameMilliseconds);

    // Lets the last change of language settle, as its frames would count as drawn ones.
    _game->Run(REST_FRAMES, ignored);
    FrameCosts still;
    _game->Run(STILL_FRAMES, still);
    _table.AddCount("frames drawn while nothing changes", still.drawnFrames, 0);
    CloseDialog(ignored);
  }

  void MeasureCrowded(int level) {
    // Loads the level anew on each call. The second call relies on that, since added scenery shows
    // only from the next load.
    const auto medianShare = [&] {
      FrameCosts load;
      _game->LoadStoryLevel(level, load);
      FrameCosts costs;
      _game->Pan(TouchCamera::CamZoomMax(), costs);
      return costs.game.Median();
    };
    const double asBaked = medianShare();
    AddSceneryOutOfView(level, SCENERY_COPIES);
    // The floor here is the game's own share before, not the bare window: 0.3 ms may grow to 0.6
    // ms.
    _table.AddTimes("game's share with ten times the scenery", medianShare(), asBaked, CROWDED_FACTOR);
  }

  void OpenDialog(const char* key, FrameCosts& costs) {
    // Nothing awaits the task; it has these 30 frames, half a second, to open the dialog.
    _game->Run(TRANSITION_FRAMES, costs, [key] { UIExtension::OpenModalWhenIdle({key}).Forget(); });
  }

  void CloseDialog(FrameCosts& costs) {
    _game->Run(TRANSITION_FRAMES, costs, [] {
      if (auto* top = dynamic_cast<Modal*>(UIExtension::Modals().Top()))
        UIExtension::CloseModal(top).Forget();
    });
  }

  // Two rows for one event: processor time shows the work of the main thread, elapsed time also
  // the waiting for the picture. Against a floor of 2 ms either may reach 12 ms.
  void AddDearestFrame(std::string_view name, const FrameCosts& costs, double floor) {
    _table.AddTimes(fmt::format("{}: dearest frame, main thread", name), costs.mainThread.Most(), floor,
                    EVENT_FRAME_FACTOR);
    _table.AddTimes(fmt::format("{}: longest frame, drawn to its end", name), costs.whole.Most(), floor,
                    EVENT_FRAME_FACTOR);
  }

  Table _table;
  std::optional<TimedGame> _game;
};

}  // namespace
}  // namespace magpie::bench

int main() {
  // The programs that this one starts need neither a display nor a sound card, and get no graphics card.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Set before anything here starts SDL, and inherited by the programs that popen launches. The 1
  // replaces a value that is already set.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  try {
    return magpie::bench::Figures().Measure() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "figures: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
