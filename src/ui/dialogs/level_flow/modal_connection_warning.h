// Says that the device is offline. It can only be left once the network is back, which it announces by
// OnHasInternet.
#pragma once

#include "engine/core/task.h"
#include "engine/ui/navigation/modal.h"

namespace magpie {

class Button;

class ModalConnectionWarning final : public Modal {
public:
  void OnClickTryAgain();

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;

  Button* _buttonTryAgain = nullptr;
};

}  // namespace magpie
