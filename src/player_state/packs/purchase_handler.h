// Grants the packs that the player chooses in the shop.
#pragma once

#include <string>

#include "engine/core/task.h"

namespace magpie {

class PurchaseHandler {
public:
  // Adds the pack's contents to the wallet, counts it in the statistics, applies its benefit and publishes
  // PurchaseRewardClaimed, as soon as its table is there. A pack that the tables lack is logged as an error
  // and changes nothing.
  void GrantPack(std::string productId) const;

  // Switches adverts off if the product is a remove-ads pack.
  Task<> AddBonusBenefit(std::string productId) const;

private:
  Task<> Grant(std::string productId) const;
};

}  // namespace magpie
