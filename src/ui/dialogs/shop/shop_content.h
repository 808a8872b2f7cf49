// A part of the shop that fills itself, and stays hidden when it has nothing to offer.
#pragma once

#include "engine/core/task.h"

namespace magpie {

class IShopContent {
public:
  virtual ~IShopContent() = default;

  virtual Task<> Initialize() = 0;
};

}  // namespace magpie
