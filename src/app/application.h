// One run of the game, wired the same way for the real program, the playtest tool and the tests; they differ
// only in the ports they bring. Everything the game holds ends with this object, so another can be made
// afterwards on the same saves. There is at most one at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/core/display.h"
#include "engine/core/task.h"
#include "engine/engine.h"
#include "engine/ports/deployment.h"

namespace magpie {

class AudioOutput;
class Clock;
class Device;
class LocalAdverts;
class LocalServices;
class Preferences;
class SaveStore;

class Application {
public:
  // All of these must outlive the application.
  struct Ports {
    Clock& clock;
    Device& device;
    SaveStore& saves;
    Preferences& preferences;
    AudioOutput& audio;
  };

  struct Options {
    std::filesystem::path assetFolder;
    // Where the local services keep their files.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    Vec2 screenSize = Display::REFERENCE_SIZE;
    AssetStore::Pacing pacing = AssetStore::Pacing::Repeatable;
  };

  // Starts the engine with an empty scene. Throws when the asset folder cannot be read.
  Application(const Ports& ports, const Options& options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // Loads the first scene, whose components start the game. The task fails when that scene does not load.
  Task<> Launch();

  // Runs one frame and commits what it saved.
  void Step();
  // What the last step left on screen; valid until the next call.
  const DrawList& Draw() { return _engine.Draw(); }

  LocalAdverts& GetAdverts();

private:
  SaveStore& _saves;
  Deployment _deployment;
  std::unique_ptr<LocalServices> _services;
  // Last, so that it ends before the providers of its ports.
  Engine _engine;
};

}  // namespace magpie
