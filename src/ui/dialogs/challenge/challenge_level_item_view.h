// A cell of the challenge list: a level's number, picture and play button, or the closing "coming soon".
#pragma once

#include "engine/core/task.h"
#include "engine/ui/scrolling/list_cell.h"
#include "ui/dialogs/challenge/challenge_level_item_data.h"

namespace magpie {

class Button;
class Image;
class Modal;
class Text;

class ChallengeLevelItemView final : public ListCell {
public:
  void Initialize(const ChallengeLevelItemData& data, Modal& rootModal);

private:
  void OnCreated() override;
  Task<> SetupUI();
  Task<> OnClickPlay();

  Node* _circleOff = nullptr;
  Node* _circleOn = nullptr;
  Node* _maskLock = nullptr;
  Node* _maskComingSoon = nullptr;
  Image* _imageLevel = nullptr;
  Image* _imageLine = nullptr;
  Text* _textLevelNumber = nullptr;
  Button* _buttonPlay = nullptr;
  Node* _playFace = nullptr;

  ChallengeLevelItemData _row;
  Handle<Modal> _modal;
};

}  // namespace magpie
