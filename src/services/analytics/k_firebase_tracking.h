// Keeps the analytics service's user properties up to date. From its creation on it pushes all of them every
// 25 to 35 s, an interval that is drawn once a run. The off switch of the events does not stop it.
#pragma once

#include <chrono>

#include "engine/core/date_time.h"
#include "foundation/tick/update_time.h"

namespace magpie {

class KFirebaseTracking final : public IUpdateTime {
public:
  // Registers with the GameManager's tick.
  KFirebaseTracking();

  Task<> UpdateAtFixedInterval() override;
  // Does nothing while the player has no id. An error of a service ends the push and is passed on.
  static void SetUserProperties();

private:
  DateTime _lastUpdateTime;
  std::chrono::milliseconds _updateInterval;
};

}  // namespace magpie
