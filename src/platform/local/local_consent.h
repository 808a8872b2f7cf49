// The local adverts collect nothing, so there is nothing to ask the player: the flow ends a frame later,
// without an error.
#pragma once

#include <utility>

#include "engine/core/task.h"
#include "engine/core/wait.h"
#include "engine/ports/consent.h"

namespace magpie {

class LocalConsent final : public Consent {
public:
  void ShowForExistingUser(Completion onCompleted) override { Complete(std::move(onCompleted)).Forget(); }

private:
  static Task<> Complete(Completion onCompleted) {
    co_await DelayFrame(1);
    onCompleted(std::nullopt);
  }
};

}  // namespace magpie
