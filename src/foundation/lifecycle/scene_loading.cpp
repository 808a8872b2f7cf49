/*
 * Turns a scene index into its name, and records the index only once the load has succeeded, so
 * UnloadScene keeps naming the scene before a failed load.
 */
#include "foundation/lifecycle/scene_loading.h"

#include "engine/scene/scene.h"

namespace magpie {

Task<> SceneLoading::LoadScene(int index) {
  co_await Scene::Current().Load(SCENES.at(index));
  _currentSceneIndex = index;
}

Task<> SceneLoading::UnloadScene() const {
  return Scene::Current().Unload(SCENES.at(_currentSceneIndex));
}

}  // namespace magpie
