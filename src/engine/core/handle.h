// A pointer to an Object that reads as null once the object is destroyed or freed. It owns nothing.
// Following a null handle throws std::logic_error, which ends the task or hook that did it, not the game.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

#include "engine/core/object.h"

namespace magpie {

template <class T>
class Handle {
public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : _target(target), _object(target) {
    if (_object) _life = _object->weak_from_this();
  }
  Handle(T& target) : Handle(&target) {}
  template <class Other>
    requires std::convertible_to<Other*, T*>
  Handle(const Handle<Other>& other) : Handle(other.Get()) {}

  T* Get() const { return _life.expired() || _object->IsDestroyed() ? nullptr : _target; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) throw std::logic_error("An object was used after it had been destroyed");
    return *target;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
  T* _target = nullptr;
  const Object* _object = nullptr;
  std::weak_ptr<const Object> _life;
};

}  // namespace magpie
