// The base of whatever has a lifetime that tasks, tweens and handles must respect: nodes, components and
// plain objects with member coroutines. An object is owned through std::shared_ptr. Being destroyed and
// being freed are two moments: the memory stays until the last task of the object has let go.
#pragma once

#include <memory>

namespace magpie {

class Object : public std::enable_shared_from_this<Object> {
public:
  // Keeps an object's memory, and that of what it depends on, from being freed.
  struct Hold {
    std::shared_ptr<const Object> self;
    std::shared_ptr<const Object> owner;
  };

  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  bool IsDestroyed() const { return _isDestroyed; }

  // Holds nothing while the constructor runs, or when no shared pointer owns the object.
  virtual Hold KeepAlive() const { return {weak_from_this().lock(), nullptr}; }

protected:
  // From now on handles read as null, and the object's tweens and delayed calls end.
  void MarkDestroyed() { _isDestroyed = true; }

private:
  bool _isDestroyed = false;
};

}  // namespace magpie
