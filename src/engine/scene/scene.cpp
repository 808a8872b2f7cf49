/*
 * Runs the frame's hooks from one list of scheduled components, holds destroyed nodes until
 * FreeDestroyed, and replaces the passing roots when a scene is loaded. The list holds handles, so
 * a component that was destroyed in the meantime reads as null and is skipped.
 */
#include "engine/scene/scene.h"

#include "engine/assets/asset_store.h"
#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace magpie {

Scene& Scene::Current() {
  return AppLocal<Scene>();
}

Task<> Scene::Load(std::string key) {
  const AssetHandle load = AssetStore::Current().LoadAsync(key);
  co_await WaitUntil([&] { return load.IsDone(); });
  const auto scene = load.Result<Template>();
  if (!scene) throw std::runtime_error("Cannot load the scene " + key);

  DestroyPassingRoots();
  _loadedKey = std::move(key);
  scene->InstantiateAsScene();
}

Task<> Scene::Unload(std::string key) {
  co_await DelayFrame(1);
  // A Load that finished during the wait has changed the key, and its scene must stay.
  if (key != _loadedKey) co_return;
  DestroyPassingRoots();
  _loadedKey.clear();
}

// Hooks append to the list, so it is walked by index.
void Scene::Update() {
  // The size is read anew on each pass, so a component enabled by an OnStart is started in the
  // same frame. The loop below fixes its count: what an Update enables waits for the next frame.
  for (size_t i = 0; i < _scheduled.size(); ++i) {
    Component* component = _scheduled[i].Get();
    // The flag is set before the call, so an OnStart that fails is not repeated.
    if (component && component->_isLive && !std::exchange(component->_isStarted, true)) {
      Guarded([&] { component->OnStart(); });
    }
  }
  for (size_t i = 0, count = _scheduled.size(); i < count; ++i) {
    Component* component = _scheduled[i].Get();
    if (component && component->_isLive && component->_isStarted && component->_wantsUpdate) {
      Guarded([&] { component->Update(); });
    }
  }
}

void Scene::LateUpdate() {
  for (size_t i = 0, count = _scheduled.size(); i < count; ++i) {
    Component* component = _scheduled[i].Get();
    if (component && component->_isLive && component->_isStarted && component->_wantsLateUpdate) {
      Guarded([&] { component->LateUpdate(); });
    }
  }
  // A live component that overrides neither update hook has cleared both flags by now and leaves
  // the list after its first frame.
  std::erase_if(_scheduled, [](const Handle<Component>& handle) {
    Component* component = handle.Get();
    if (!component) return true;
    component->_isScheduled = component->_isLive && (component->_wantsUpdate || component->_wantsLateUpdate);
    return !component->_isScheduled;
  });
}

void Scene::FreeDestroyed() {
  _destroyed.clear();
}

void Scene::Clear() {
  // Marking first makes every handle null before any destructor runs.
  std::vector<std::shared_ptr<Component>> components;
  // The collected components are dropped without a call to End, so no hook runs.
  for (const auto& root : _roots) root->MarkTreeDestroyed(components);
  components.clear();
  _scheduled.clear();
  _destroyed.clear();
  _roots.clear();
}

void Scene::DestroyPassingRoots() {
  // Destroy erases from _roots, hence the copy.
  for (const auto& root : std::vector(_roots)) {
    if (!root->_survivesSceneLoads) root->Destroy();
  }
}

}  // namespace magpie
