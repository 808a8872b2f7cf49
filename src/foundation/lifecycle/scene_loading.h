// Switches between the game's two scenes.
#pragma once

#include <array>

#include "engine/core/task.h"

namespace magpie {

class SceneLoading {
public:
  static constexpr int LOADING = 0;
  static constexpr int GAMEPLAY = 1;
  static constexpr std::array SCENES{"Game.Scenes/Loading", "Game.Scenes/Gameplay"};

  // Replaces the loaded scene. Fails, changing nothing, for an unknown index or a scene that does not load.
  Task<> LoadScene(int index);
  // Unloads the scene that was loaded last.
  Task<> UnloadScene() const;

  int CurrentSceneIndex() const { return _currentSceneIndex; }

private:
  int _currentSceneIndex = LOADING;
};

}  // namespace magpie
