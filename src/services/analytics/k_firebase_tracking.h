// Keeps the analytics service's user properties up to date. From its creation on it pushes all of them every
// 25 to 35 s, an interval that is drawn once a run. The off switch of the events does not stop it.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "foundation/tick/update_time.h"

namespace magpie {

class KFirebaseTracking final : public IUpdateTime {
public:
  // Registers with the GameManager's tick.
  KFirebaseTracking();

  Task<> UpdateAtFixedInterval() override;
  // Does nothing while the player has no id. An error of a service ends the push and is passed on.
  void SetUserProperties();

private:
  // Formatting a date takes longer than a frame's whole work, so the text is kept.
  const std::string& CreatedTimeText();

  DateTime _lastUpdateTime;
  std::chrono::milliseconds _updateInterval;
  std::optional<DateTime> _createdTime;
  std::string _createdTimeText;
  std::string _numberText;
};

}  // namespace magpie
