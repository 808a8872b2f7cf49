// How a request for a rewarded advert ended. Only SUCCESS earns the reward.
#pragma once

namespace magpie {

struct LogicCode {
  static constexpr int SUCCESS = 0;
  static constexpr int ADS_REWARD_NOT_READY = 185;
  static constexpr int ADS_REWARD_DISPLAY_FAILED = 186;
};

}  // namespace magpie
