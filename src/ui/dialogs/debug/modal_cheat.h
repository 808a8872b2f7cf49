// The testers' panel, which nothing in the game opens. A press whose fields do not hold whole numbers is
// logged and changes nothing.
#pragma once

#include "engine/core/task.h"
#include "engine/ui/navigation/modal.h"

namespace magpie {

class Button;
class InputField;

class ModalCheat final : public Modal {
private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;

  void OnClickLevel() const;
  void OnClickMoney() const;
  void OnClickItem() const;
  void OnClickAbLevel() const;
  // Forgets what has been found on a story level's map; the level record's next save makes that last.
  Task<> OnClickClear();

  Button* _btnClose = nullptr;
  InputField* _levelNumberInput = nullptr;
  InputField* _levelTypeInput = nullptr;
  Button* _levelButton = nullptr;
  InputField* _moneyTypeInput = nullptr;
  InputField* _moneyNumberInput = nullptr;
  Button* _moneyButton = nullptr;
  InputField* _itemTypeInput = nullptr;
  InputField* _itemNumberInput = nullptr;
  Button* _itemButton = nullptr;
  InputField* _abLevelInput = nullptr;
  Button* _abLevelButton = nullptr;
  InputField* _levelIdClearInput = nullptr;
  Button* _clearButton = nullptr;
};

}  // namespace magpie
