// Gathers frame time and calls its entries whenever half a second has come together. Registrations wait in a
// queue until the next tick, so an entry may register and unregister, also itself, while it is called.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "foundation/tick/update_time.h"

namespace magpie {

class TimeFixedUpdater {
public:
  static constexpr float TIME_STEP = 0.5f;

  // An instance is called once for each registration; Unregister takes back one. Any thread may call
  // these two.
  void Register(IUpdateTime& instance) { Enqueue({true, instance._self}); }
  void Unregister(IUpdateTime& instance) { Enqueue({false, instance._self}); }

  // Advances by one frame of that many seconds. The frame that ticks adds nothing, and time beyond the step
  // is dropped, so a long frame gives one tick. An error in an entry is logged and the others are still
  // called.
  void UpdateAtFixedInterval(float frameTime);

private:
  using Entry = std::weak_ptr<IUpdateTime*>;

  struct TimeUpdateRegisterAction {
    bool IsAdd = false;
    Entry FixedEntry;
  };

  void Enqueue(TimeUpdateRegisterAction action);
  void ApplyRegistrations();

  std::mutex _queueMutex;
  std::vector<TimeUpdateRegisterAction> _registerQueue;
  std::vector<Entry> _entries;
  float _deltaTime = 0;
};

}  // namespace magpie
