// The mark of one round, which shows either its child "on" or its child "off".
#pragma once

#include "engine/scene/component.h"

namespace magpie {

class LevelRoundItem final : public Component {
public:
  void SetOn(bool status);

private:
  void OnCreated() override;

  Node* _on = nullptr;
  Node* _off = nullptr;
};

}  // namespace magpie
