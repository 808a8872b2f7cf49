// The payload of PurchaseRewardClaimed: a pack and what was granted for it.
#pragma once

#include <string>
#include <vector>

#include "player_state/wallet/resource.h"

namespace magpie {

struct PurchaseRewardMessage {
  std::string ProductId;
  std::vector<Resource> Rewards;
};

}  // namespace magpie
