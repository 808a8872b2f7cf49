// The icon and the amount of one reward.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class Image;
class Text;

class RewardItemView final : public Component {
public:
  Task<> UpdateUI(Resource reward);

private:
  void OnCreated() override;

  Image* _imageResource = nullptr;
  Text* _textNumber = nullptr;
};

}  // namespace magpie
