// Offers more time for an advert when a bonus-coin level's clock has run out. It stays until the advert has
// been watched or the offer declined, and reports which by MissOutBonusTime.
//
// Arguments: the level id, the level type.
#pragma once

#include "engine/core/task.h"
#include "ui/dialogs/common/level_modal.h"

namespace magpie {

class Button;
class Image;
class Text;

class ModalBonusTime final : public LevelModal {
public:
  void OnClickBonusTime();
  Task<> OnClickMissOut();

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  Task<> SetupUI();
  Task<> AddTime();

  Image* _image = nullptr;
  Text* _textTitle = nullptr;
  Button* _buttonBonusTime = nullptr;
  Button* _buttonMissOut = nullptr;

  int _levelId = 0;
  int _levelType = 0;
};

}  // namespace magpie
