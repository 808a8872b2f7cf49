/*
 * Adds up frame time to a full step, then updates the entry list and calls what is alive. The list
 * changes only before the calls, so a registration made during them cannot disturb the loop.
 */
#include "foundation/tick/time_fixed_updater.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/core/log.h"

namespace magpie {
namespace {

// Null when the instance is gone, or when it is an Object that is marked destroyed but still held
// in memory.
IUpdateTime* LiveTarget(const std::weak_ptr<IUpdateTime*>& entry) {
  const auto target = entry.lock();
  if (!target) return nullptr;
  const auto* object = dynamic_cast<const Object*>(*target);
  return object && object->IsDestroyed() ? nullptr : *target;
}

}  // namespace

void TimeFixedUpdater::UpdateAtFixedInterval(float frameTime) {
  // With frames of 0.25 s, two bring the sum to 0.5 and the third ticks.
  if (_deltaTime < TIME_STEP - FrameTime::TOLERANCE) {
    _deltaTime += frameTime;
    return;
  }
  _deltaTime = 0;

  ApplyRegistrations();
  for (const Entry& entry : _entries) {
    // An earlier entry of this tick may have destroyed it.
    if (IUpdateTime* target = LiveTarget(entry)) Guarded([&] { target->UpdateAtFixedInterval().Forget(); });
  }
}

void TimeFixedUpdater::Enqueue(TimeUpdateRegisterAction action) {
  const std::scoped_lock lock(_queueMutex);
  _registerQueue.push_back(std::move(action));
}

void TimeFixedUpdater::ApplyRegistrations() {
  std::erase_if(_entries, [](const Entry& entry) { return !LiveTarget(entry); });
  const std::scoped_lock lock(_queueMutex);
  // Requests apply in the order they were made, so registering and then unregistering before a
  // tick leaves the count of entries unchanged.
  for (const TimeUpdateRegisterAction& action : _registerQueue) {
    const IUpdateTime* target = LiveTarget(action.FixedEntry);
    if (!target) continue;
    if (action.IsAdd) {
      _entries.push_back(action.FixedEntry);
    } else if (const auto found = std::ranges::find(_entries, target, LiveTarget); found != _entries.end()) {
      _entries.erase(found);
    }
  }
  _registerQueue.clear();
}

}  // namespace magpie
