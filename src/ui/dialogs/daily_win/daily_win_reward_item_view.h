// One chest of the daily event's row.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class Image;
class Text;

class DailyWinRewardItemView final : public Component {
public:
  void SetOpen() { ShowLid(true); }
  void SetClose() { ShowLid(false); }
  // The chest rises to the middle of its row, opens, and the amount grows out of it.
  Task<> ShowReward(Resource reward);

private:
  void OnCreated() override;
  void ShowLid(bool isOpen);

  Image* _imageClose = nullptr;
  Image* _imageOpen = nullptr;
  Node* _rectReward = nullptr;
  Text* _textReward = nullptr;
};

}  // namespace magpie
