// The game as the player runs it: the application on the real device, in a window, in real time.
#pragma once

#include <filesystem>
#include <memory>

#include "app/application.h"
#include "engine/ports/audio_output.h"
#include "platform/gles/gles_renderer.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_subsystem.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sqlite/save_database.h"
#include "platform/system/data_folder.h"
#include "platform/system/system_clock.h"

namespace magpie {

class Program {
public:
  // Throws, with one line for the player, when the assets, the saves, a display or OpenGL ES are not to be
  // had.
  Program();

  // Returns when the window is closed or the process is asked to end. Throws when the first scene is damaged.
  void Run();

private:
  void Draw();
  int StepsPerDrawing() const;

  // First, so that from here on a signal to end becomes an event.
  SdlSubsystem _eventQueue{SdlSubsystem::Kind::EVENTS};
  std::filesystem::path _assetFolder;
  DataFolder _dataFolder;
  std::unique_ptr<SdlWindow> _window;
  GlesRenderer _renderer;
  SdlEvents _events;
  SaveDatabase _saves;
  SystemClock _clock;
  SdlDevice _device;
  std::unique_ptr<AudioOutput> _audio;
  Application _application;
};

}  // namespace magpie
