// Storage that belongs to the running application. Whatever would otherwise be a global or a static lives
// in `AppLocal<T>()`, so that the application can be stopped and started afresh within one process.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace magpie {

// The lifetime of one application. There is at most one at a time, and it is used on the main thread only.
class AppScope {
public:
  AppScope();
  AppScope(const AppScope&) = delete;
  AppScope& operator=(const AppScope&) = delete;
  // Destroys the values, the last made first.
  ~AppScope();

  // Throws std::logic_error when no application runs.
  static AppScope& Current();

  template <class T>
  T& Get() {
    static const size_t index = NewIndex();
    if (index < _slots.size() && _slots[index].value) return *static_cast<T*>(_slots[index].value.get());
    return *static_cast<T*>(Create(index, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
  }

private:
  struct Slot {
    std::shared_ptr<void> value;
    bool isBeingMade = false;
  };

  static size_t NewIndex();
  void* Create(size_t index, std::shared_ptr<void> (*make)());

  std::vector<Slot> _slots;
  std::vector<size_t> _creationOrder;
};

// The application's one T, made on first use. Asking for it from its own constructor is a logic error.
template <class T>
T& AppLocal() {
  return AppScope::Current().Get<T>();
}

}  // namespace magpie
