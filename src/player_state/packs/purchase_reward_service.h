// Looks up what a pack holds. Each task gives nothing for a product without a row, and fails when the table
// it needs does not load.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class PurchaseRewardService {
public:
  using Contents = std::optional<std::vector<Resource>>;

  // Asks the table of the product's type; a product of no known type is logged as an error.
  Task<Contents> GetReward(std::string productId) const;

  Task<Contents> GetRewardForRawPack(std::string productId) const;
  Task<Contents> GetRewardForRemoveAdsPack(std::string productId) const;
  Task<Contents> GetRewardForEventPack(std::string productId) const;
};

}  // namespace magpie
