// A booster that hands the targets of the open areas to the booster overlay, which does the work and
// announces the end.
#pragma once

#include <string_view>

#include "gameplay/boosters/base_booster.h"

namespace magpie {

class OverlayBooster : public BaseBooster {
public:
  // Ends at once.
  Task<bool> ActiveBooster() final;
  void DeactiveBooster() final { Shared().isBlocked = false; }

protected:
  // The texts are for the log, and must outlive the booster.
  struct Kind {
    BoosterType type;
    std::string_view name;
    std::string_view noTargetError;
  };

  explicit OverlayBooster(const Kind& kind) : _kind(kind) {}

private:
  Kind _kind;
};

}  // namespace magpie
