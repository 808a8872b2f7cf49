// The pause menu: go on, start the level again, or go home. Each of them lets time run normally again.
#pragma once

#include "engine/core/task.h"
#include "ui/dialogs/common/level_modal.h"

namespace magpie {

class Button;

class ModalPause final : public LevelModal {
public:
  Task<> OnClickHome();
  Task<> OnClickRetry();
  Task<> OnClickContinue();
  Task<> Close();

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;

  Button* _btnHome = nullptr;
  Button* _btnRetry = nullptr;
  Button* _btnContinue = nullptr;
};

}  // namespace magpie
