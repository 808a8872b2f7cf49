// Asks whether the player really wants to leave a level before its end.
#pragma once

#include "engine/core/task.h"
#include "ui/dialogs/common/level_modal.h"

namespace magpie {

class Button;

class ModalBackHomeWarning final : public LevelModal {
public:
  Task<> OnClickYes();
  void OnClickNo();

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;

  Button* _buttonYes = nullptr;
  Button* _buttonNo = nullptr;
};

}  // namespace magpie
