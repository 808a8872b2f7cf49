// The pooled card of one story map: its picture, its name and how much of it has been found. It is locked,
// open or selected. The template puts the play button on the selection mask, which is all that keeps a locked
// map from being played, and lets the coming-soon mask cover whatever the card showed before.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "player_state/tables/level_data.h"

namespace magpie {

class Button;
class Image;
class Text;

class HomeLevelItemView final : public Component {
public:
  // Without a row it becomes the coming-soon card. The action is told the level id when the card is tapped.
  // No card is an advert, and none looks different for its place in the list.
  void Initialize(const std::optional<LevelData::LevelEntry>& levelEntry, int playerLevel, bool isNativeAd,
                  std::function<void(int)> selectAction, int index);
  // The player has reached that level, which becomes the selected one.
  void UpdateUI(int playerLevel);
  // That level's card has been selected.
  void UpdateSelect(int level);
  void EnableMaskLock(bool status);
  void UpdateProgress();
  Task<> LoadImageLevel();

  void OnClickSelect();
  void OnClickPlay();

private:
  void OnCreated() override;

  Button* _btnSelect = nullptr;
  Button* _btnPlay = nullptr;
  Image* _imgLevel = nullptr;
  Image* _imgProgress = nullptr;
  Node* _imageLevel = nullptr;
  Node* _maskSelect = nullptr;
  Node* _maskLock = nullptr;
  Node* _maskComingSoon = nullptr;
  Text* _txtLevel = nullptr;

  int _levelId = 0;
  int _playerLevel = 0;
  std::optional<LevelData::LevelEntry> _levelEntry;
  bool _isSelecting = false;
  std::function<void(int)> _selectAction;
};

}  // namespace magpie
