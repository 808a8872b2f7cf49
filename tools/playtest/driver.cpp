/*
 * Runs the application frame by frame and feeds it input. Down, Move and Up just queue an event,
 * so several of them can land in the same frame. The gestures queue theirs and then call RunFrames
 * themselves, which advances the clock, steps the application and takes its draw list, in that
 * order. Graphics are created at the first need and then kept.
 */
#include "playtest/driver.h"

#include <limits>

#include "engine/core/input.h"
#include "platform/gles/gles_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/system/environment.h"

namespace magpie::playtest {
namespace {

// Beyond every int, so that a gesture never takes a finger that the script holds down.
constexpr std::int64_t FIRST_GESTURE_FINGER = std::int64_t{std::numeric_limits<int>::max()} + 1;
constexpr int PRESS_FRAMES = 3;
constexpr int STROKE_FRAMES = 20;
// Long enough for the camera and for lists to forget the finger's speed.
constexpr int REST_FRAMES = 20;

}  // namespace

// Its own inverse: on a screen 1920 high, y 100 becomes 1820, and 1820 becomes 100 again.
Vec2 FlipY(Vec2 point) {
  return {point.x, Display::Current().Size().y - point.y};
}

// Members are built in order and destroyed in reverse, so the window is there for the renderer's
// whole life.
struct Driver::Graphics {
  std::unique_ptr<SdlWindow> window = SdlWindow::OpenOffscreen(Display::Current().Size());
  GlesRenderer renderer;
};

// The members' order in the class matters. The error count precedes the log redirect that raises
// it, and the redirect precedes the rest, so that errors during their construction are counted.
// The application comes last, as it is handed the clock, device, saves and audio.
Driver::Driver(const Options& options)
    : _log([this, sink = options.log](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) ++_errorCount;
        sink(level, line);
      }),
      _dataFolder(options.dataFolder),
      _saves(_dataFolder.SaveFile()),
      _clock(options.clock),
      _device(_saves, options.seed),
      _onFrameShown(options.onFrameShown),
      _application(
          {.clock = _clock, .device = _device, .saves = _saves, .preferences = _saves, .audio = _audio},
          {.assetFolder = options.assetFolder.empty() ? FindAssetFolder() : options.assetFolder,
           .dataFolder = _dataFolder.Path(),
           .seed = options.seed,
           .screenSize = options.screenSize,
           .pacing = options.pacing}) {
  _application.Launch().Forget();
}

// Defined here because unique_ptr needs the complete Graphics type to delete it.
Driver::~Driver() = default;

void Driver::RunFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    _clock.AdvanceFrame();
    _meter.BeginFrame();
    _application.Step();
    const DrawList& list = _application.Draw();
    _meter.EndFrame();

    if (_isRendering && _graphics->renderer.Draw(list)) {
      _graphics->renderer.Finish();
      _meter.NoteDrawing(_graphics->renderer.DrawCalls());
    }
    if (_onFrameShown) _onFrameShown();
  }
}

void Driver::Down(int finger, Vec2 point) {
  Input::Current().QueueDown(finger, FlipY(point));
}

void Driver::Move(int finger, Vec2 point) {
  Input::Current().QueueMove(finger, FlipY(point));
}

void Driver::Up(int finger) {
  Input::Current().QueueUp(finger);
}

void Driver::Tap(Vec2 point) {
  Input::Current().QueueDown(FIRST_GESTURE_FINGER, FlipY(point));
  RunFrames(PRESS_FRAMES);
  Input::Current().QueueUp(FIRST_GESTURE_FINGER);
  RunFrames(1);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Gesture({{from, to}});
}

void Driver::Pinch(Vec2 center, float fromDistance, float toDistance) {
  // Half the distance to each side: a pinch at x 500 from 100 to 300 starts at 450 and 550 and
  // ends at 350 and 650.
  const Vec2 from(fromDistance / 2, 0);
  const Vec2 to(toDistance / 2, 0);
  Gesture({{center - from, center - to}, {center + from, center + to}});
}

void Driver::Wheel(Vec2 point, float notches) {
  Input::Current().QueueWheel(FlipY(point), notches);
  RunFrames(1);
}

void Driver::Type(std::string_view text) {
  Input::Current().QueueText(text);
  RunFrames(1);
}

// Takes 43 frames however many strokes there are: 1 for the press, 20 for the moves, 20 at rest, 1
// for the release and 1 after it.
void Driver::Gesture(std::initializer_list<Stroke> strokes) {
  Input& input = Input::Current();
  const auto eachFinger = [&](const auto& action) {
    // Events of all the strokes are queued before the one frame runs, so the fingers move
    // together. Numbering restarts at each call, which gives a stroke the same finger from press
    // to release.
    for (std::int64_t finger = FIRST_GESTURE_FINGER; const Stroke& stroke : strokes) action(finger++, stroke);
    RunFrames(1);
  };

  eachFinger([&](std::int64_t finger, const Stroke& stroke) { input.QueueDown(finger, FlipY(stroke.from)); });
  for (int frame = 1; frame <= STROKE_FRAMES; ++frame) {
    eachFinger([&](std::int64_t finger, const Stroke& stroke) {
      input.QueueMove(finger, FlipY(Lerp(stroke.from, stroke.to, static_cast<float>(frame) / STROKE_FRAMES)));
    });
  }
  RunFrames(REST_FRAMES);
  eachFinger([&](std::int64_t finger, const Stroke&) { input.QueueUp(finger); });
  RunFrames(1);
}

void Driver::SaveScreenshot(const std::filesystem::path& png) {
  GlesRenderer& renderer = StartGraphics().renderer;
  renderer.DrawComplete(_application.Draw());
  renderer.SavePng(png);
}

void Driver::SetRendering(bool drawEveryFrame) {
  // Started before the flag is set: if this throws, the flag keeps its value and RunFrames does
  // not reach for graphics that are not there.
  if (drawEveryFrame) StartGraphics();
  _isRendering = drawEveryFrame;
}

Driver::Graphics& Driver::StartGraphics() {
  if (!_graphics) _graphics = std::make_unique<Graphics>();
  return *_graphics;
}

}  // namespace magpie::playtest
