// One story map with a row for each of its modes, as they stand when it opens.
//
// Arguments: the map's level id, and the player's level from which it counts as reached.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/ui/navigation/modal.h"

namespace magpie {

class Button;
class Image;
class StoryModeItemView;
class Text;

class ModalStoryMode final : public Modal {
public:
  Task<> SetupUI();

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;

  Image* _imageLevel = nullptr;
  Text* _textLevelName = nullptr;
  Button* _buttonClose = nullptr;
  std::vector<StoryModeItemView*> _storyModes;

  int _levelId = 0;
  int _level = 0;
};

}  // namespace magpie
