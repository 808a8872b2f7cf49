// A rewarded advert that a button of some view asks for.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace magpie {

class RewardAdvert {
public:
  // Runs the action once the reward is earned, unless the owner has been destroyed by then. An advert that is
  // not ready, fails or is closed early does nothing.
  static void Show(std::string placement, Component& owner, std::function<void()> onEarned);
};

}  // namespace magpie
