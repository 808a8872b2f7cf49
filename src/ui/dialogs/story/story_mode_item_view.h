// One mode of a story map: the player's progress in it, and a play button that is covered while it is locked.
// The bar and the coin marks may be missing from its template.
//
// Attribute: gameMode, a GameMode's number.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/constants/game_mode.h"

namespace magpie {

class Button;
class Image;
class LevelData;
class Modal;

class StoryModeItemView final : public Component {
public:
  // Hides the row when the map has no level in this mode.
  void SetupUI(int levelId, int level, const LevelData& levelData, Modal& rootModal);
  Task<> OnClickPlay();

private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  bool IsUnlocked(int levelType) const;
  void ShowProgress(int remaining, int total);
  void ShowPoints();

  int _gameMode = GameMode::CLASSIC;
  Image* _filler = nullptr;
  Node* _iconCoinClassicDisable = nullptr;
  Node* _iconCoinMatchDisable = nullptr;
  Node* _maskLockButton = nullptr;
  Button* _buttonPlay = nullptr;

  int _levelId = 0;
  int _level = 0;
  Handle<Modal> _rootModal;
};

}  // namespace magpie
