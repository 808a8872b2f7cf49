// Owns at most one object of each concrete type derived from T, which must be polymorphic.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace magpie {

template <class T>
class SingletonContainer {
public:
  // The entry of exactly the type U, or null.
  template <class U>
  U* TryGet() const {
    const auto found = _singletons.find(typeid(U));
    return found == _singletons.end() ? nullptr : static_cast<U*>(found->second.get());
  }

  // False for null, and when the instance's type has an entry already; that entry stays.
  bool TryAdd(std::unique_ptr<T> instance) {
    if (!instance) return false;
    const std::type_index type = TypeOf(*instance);
    return _singletons.try_emplace(type, std::move(instance)).second;
  }

  // The entry of the instance's type, which is the instance itself unless there was one. Null for null.
  T* TryGetOrAdd(std::unique_ptr<T> instance) {
    if (!instance) return nullptr;
    const std::type_index type = TypeOf(*instance);
    return _singletons.try_emplace(type, std::move(instance)).first->second.get();
  }

  template <class U>
  bool Contains() const {
    return _singletons.contains(typeid(U));
  }
  // Whether the instance's type has an entry.
  bool Contains(const T& instance) const { return _singletons.contains(TypeOf(instance)); }

  void Dispose() { _singletons.clear(); }

private:
  static std::type_index TypeOf(const T& instance) { return typeid(instance); }

  std::unordered_map<std::type_index, std::unique_ptr<T>> _singletons;
};

}  // namespace magpie
