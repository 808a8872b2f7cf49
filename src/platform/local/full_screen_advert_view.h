// A local advert that covers the screen. It can be closed at any moment; a rewarded one counts down to its
// reward.
#pragma once

#include "engine/core/task.h"
#include "platform/local/advert_view.h"

namespace magpie {

class FullScreenAdvertView final : public AdvertView {
public:
  static constexpr int REWARD_SECONDS = 5;

  // Ends when the player closes the advert, and tells whether the reward was earned by then.
  Task<bool> Run(bool isRewarded);

private:
  Task<> CountDown();

  bool _isClosed = false;
  bool _hasEarnedReward = false;
};

}  // namespace magpie
