// Tells the player what a challenge asks for. Its countdown starts when this is dismissed.
//
// Arguments: the level type, the number of targets, the level's seconds (0 for no countdown).
#pragma once

#include "engine/core/task.h"
#include "ui/dialogs/common/level_modal.h"

namespace magpie {

class Button;
class Image;
class Text;

class ModalLevelBegin final : public LevelModal {
public:
  Task<> OnClickStart();

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  Task<> SetupUI();

  Text* _textModeTitle = nullptr;
  Text* _textModeDescription = nullptr;
  Image* _imageMode = nullptr;
  Button* _buttonStart = nullptr;

  int _levelType = 0;
  int _requirementNumber = 0;
  int _interval = 0;
};

}  // namespace magpie
