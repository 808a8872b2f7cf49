// Something with periodic work, which it does when the TimeUpdateService ticks. Its registrations end when it
// is freed or, if it is an Object, destroyed.
#pragma once

#include <memory>

#include "engine/core/task.h"

namespace magpie {

class IUpdateTime {
public:
  IUpdateTime() = default;
  IUpdateTime(const IUpdateTime&) = delete;
  IUpdateTime& operator=(const IUpdateTime&) = delete;
  virtual ~IUpdateTime() = default;

  // The task is not awaited. End with `return {};`: a coroutine would allocate on every tick.
  virtual Task<> UpdateAtFixedInterval() = 0;

private:
  friend class TimeFixedUpdater;

  std::shared_ptr<IUpdateTime*> _self = std::make_shared<IUpdateTime*>(this);
};

}  // namespace magpie
