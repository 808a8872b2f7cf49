/*
 * Builds the game out of its platform parts and drives it in real time. The constructor hands the
 * window size, folders, clock, device, saves and audio to the application, which is built last and
 * destroyed first. Run then sleeps until a step is due, takes in events, advances the application
 * by the steps that are due, and draws once enough of them have gone by. Quitting and a failed
 * launch both leave through that loop.
 */
#include "app/program.h"

#include <random>
#include <thread>

#include "engine/core/frame_time.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/system/environment.h"
#include "platform/system/frame_pacer.h"

namespace magpie {
namespace {

constexpr const char* TITLE = "Magpie";
constexpr const char* ICON_FILE = "window_icon.png";

// The distribution spans the whole 64-bit range, although a single draw from random_device is
// usually narrower. The device and the application each get a draw of their own.
std::uint64_t FreshSeed() {
  std::random_device entropy;
  return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

}  // namespace

// Members are built in the order in which the class declares them, not in the order of this list,
// so a part must be declared after those it uses. The one save database serves as both saves and
// preferences.
Program::Program()
    : _assetFolder(FindAssetFolder()),
      _dataFolder(DataFolder::DefaultPath()),
      _window(SdlWindow::OpenOnDesktop(TITLE)),
      _events(*_window),
      _saves(_dataFolder.SaveFile()),
      _device(_saves, FreshSeed()),
      _audio(SdlAudioOutput::OpenOrSilent()),
      _application(
          {.clock = _clock, .device = _device, .saves = _saves, .preferences = _saves, .audio = *_audio},
          {.assetFolder = _assetFolder,
           .dataFolder = _dataFolder.Path(),
           .seed = FreshSeed(),
           .screenSize = _window->PixelSize(),
           .pacing = AssetStore::Pacing::Background}) {
  _window->SetIcon(_assetFolder / ICON_FILE);
}

void Program::Run() {
  using std::chrono::steady_clock;
  const Task<> launch = _application.Launch();
  FramePacer pacer(FrameTime::FRAMES_PER_SECOND, steady_clock::now());
  int stepsNotDrawn = 0;

  while (true) {
    std::this_thread::sleep_until(pacer.NextStepTime());
    const SdlEvents::Outcome outcome = _events.Pump();
    if (outcome.shouldQuit) return;
    if (outcome.shouldRedraw) _renderer.Invalidate();

    // Due steps are taken from the pacer even when they are not run, so time spent without focus
    // is dropped and not made up in a burst.
    const int steps = pacer.TakeDueSteps(steady_clock::now());
    if (_events.HasFocus() || _device.RunsInBackground()) {
      for (int step = 0; step < steps; ++step) _application.Step();
    }
    // Asking for the result lets the failure of the launch leave Run as an exception.
    if (launch.IsDone()) launch.Result();

    // The cap keeps the count from growing while the window is hidden and makes the equality test
    // below sufficient. The first pass after the window shows again can therefore draw at once.
    stepsNotDrawn = std::min(stepsNotDrawn + steps, StepsPerDrawing());
    if (stepsNotDrawn == StepsPerDrawing() && _window->IsVisible()) {
      Draw();
      stepsNotDrawn = 0;
    }
  }
}

// Presents only when the renderer reports a change, so an unchanged picture costs no swap.
void Program::Draw() {
  const bool hasChanged = _renderer.Draw(_application.Draw());
  if (hasChanged) _window->Present();
}

// Rounds up so that drawing never exceeds the target rate: at 60 steps a second and a target of
// 25, (60 + 24) / 25 = 3 steps, which gives 20 drawings. A rate of zero or less means a drawing
// for each step.
int Program::StepsPerDrawing() const {
  const int rate = _device.TargetFrameRate();
  return rate > 0 ? (FrameTime::FRAMES_PER_SECOND + rate - 1) / rate : 1;
}

}  // namespace magpie
