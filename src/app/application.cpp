/*
 * Wires the ports, the local services and the engine together, then drives them one frame at a
 * time. The constructor provides ports and services and registers component and asset kinds before
 * it opens the asset folder. Saves are committed after each step and once more at the end.
 */
#include "app/application.h"

#include "app/deployment_settings.h"
#include "app/registry/registry.h"
#include "engine/core/random.h"
#include "engine/ports/audio_output.h"
#include "engine/ports/clock.h"
#include "engine/ports/device.h"
#include "engine/ports/port.h"
#include "engine/ports/preferences.h"
#include "engine/ports/save_store.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "foundation/lifecycle/scene_loading.h"
#include "platform/local/local_services.h"

namespace magpie {

Application::Application(const Ports& ports, const Options& options)
    : _saves(ports.saves),
      _deployment(DeploymentSettings()),
      _services(std::make_unique<LocalServices>(options.dataFolder)) {
  ProvidePort<Clock>(ports.clock);
  ProvidePort<Device>(ports.device);
  ProvidePort<SaveStore>(ports.saves);
  ProvidePort<Preferences>(ports.preferences);
  ProvidePort<AudioOutput>(ports.audio);
  ProvidePort<Deployment>(_deployment);
  _services->Provide();

  Random::Seed(options.seed);
  Display::Current().SetSize(options.screenSize);
  AddSceneComponents(ComponentRegistry::Current());
  AddScreenComponents(ComponentRegistry::Current());
  AddDialogComponents(ComponentRegistry::Current());
  AddGameAssetKinds(AssetStore::Current());
  AssetStore::Current().Open(options.assetFolder, options.pacing);
}

Application::~Application() {
  // Removed first, so that a failure of the last commit calls no handler. The engine and the
  // services still exist here, as members end after this body.
  _saves.SetFailureHandler(nullptr);
  _saves.Commit();
}

Task<> Application::Launch() {
  return Scene::Current().Load(SceneLoading::SCENES[SceneLoading::LOADING]);
}

LocalAdverts& Application::GetAdverts() {
  return _services->GetAdverts();
}

void Application::Step() {
  // The frame runs first, so that what it saves is committed in the same step.
  _engine.Step();
  _saves.Commit();
}

}  // namespace magpie
