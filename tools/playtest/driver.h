// The whole game, wired as the real program is, with time, input and the device in the caller's hands. It
// needs no display and no audio device, and starts OpenGL only when something is to be drawn. The same
// options, saves and calls give the same game. Points are screen pixels from the top left.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/application.h"
#include "engine/core/log.h"
#include "platform/sqlite/save_database.h"
#include "platform/system/data_folder.h"
#include "platform/system/silent_audio_output.h"
#include "platform/system/virtual_clock.h"
#include "playtest/perf_meter.h"
#include "playtest/scripted_device.h"

namespace magpie::playtest {

// Between the tool's points, which count down from the top, and the engine's, which count up; either way.
Vec2 FlipY(Vec2 point);

class Driver {
public:
  struct Options {
    std::filesystem::path dataFolder;
    // Empty for the one beside the program.
    std::filesystem::path assetFolder;
    Vec2 screenSize = Display::REFERENCE_SIZE;
    std::uint64_t seed = 1;
    VirtualClock clock;
    Log::Sink log = Log::WriteToStandardError;
    // With the real program's, the same calls no longer give the same game.
    AssetStore::Pacing pacing = AssetStore::Pacing::Repeatable;
    // Called after every frame, when the player would see it. May be empty.
    std::function<void()> onFrameShown;
  };

  // Launches the game; no frame has run yet. Throws without assets, and when the data folder is in use.
  explicit Driver(const Options& options);
  ~Driver();

  void RunFrames(int frames);

  // The next frame sees these.
  void Down(int finger, Vec2 point);
  void Move(int finger, Vec2 point);
  void Up(int finger);

  // These run the frames that they take. A drag and a pinch come to rest before they let go.
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  void Pinch(Vec2 center, float fromDistance, float toDistance);
  // Notches are positive away from the player.
  void Wheel(Vec2 point, float notches);
  void Type(std::string_view text);

  // Both throw when OpenGL ES is not to be had.
  void SaveScreenshot(const std::filesystem::path& png);
  void SetRendering(bool drawEveryFrame);

  PerfReport TakePerfReport() { return _meter.TakeReport(); }
  // The lines of the error and exception logs so far.
  int ErrorCount() const { return _errorCount; }

  // What the last frame left on screen; valid until the next frame.
  const DrawList& Draw() { return _application.Draw(); }
  LocalAdverts& GetAdverts() { return _application.GetAdverts(); }
  VirtualClock& GetClock() { return _clock; }
  ScriptedDevice& GetDevice() { return _device; }

private:
  struct Graphics;
  struct Stroke {
    Vec2 from;
    Vec2 to;
  };

  void Gesture(std::initializer_list<Stroke> strokes);
  Graphics& StartGraphics();

  int _errorCount = 0;
  Log::Redirect _log;
  DataFolder _dataFolder;
  SaveDatabase _saves;
  VirtualClock _clock;
  ScriptedDevice _device;
  SilentAudioOutput _audio;
  std::unique_ptr<Graphics> _graphics;
  bool _isRendering = false;
  PerfMeter _meter;
  std::function<void()> _onFrameShown;
  Application _application;
};

}  // namespace magpie::playtest
