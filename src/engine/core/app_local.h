// Storage that belongs to the running application. Whatever would otherwise be a global or a static lives
// in `AppLocal<T>()`, so that the application can be stopped and started afresh within one process.
#pragma once

#include <cstddef>
#include <functional>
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

  // The one T. When there is none yet, it is what `make` gives: a smart pointer to a new T.
  template <class T, class Make>
  T& Get(Make&& make) {
    const size_t index = IndexOf<T>();
    if (index < _slots.size() && _slots[index].value) return *static_cast<T*>(_slots[index].value.get());
    return *static_cast<T*>(Create(index, [&]() -> std::shared_ptr<T> { return make(); }));
  }

private:
  struct Slot {
    std::shared_ptr<void> value;
    bool isBeingMade = false;
  };

  template <class T>
  static size_t IndexOf() {
    static const size_t index = NewIndex();
    return index;
  }
  static size_t NewIndex();
  void* Create(size_t index, const std::function<std::shared_ptr<void>()>& make);

  std::vector<Slot> _slots;
  std::vector<size_t> _creationOrder;
};

// The application's one T, made on first use. Asking for it from its own constructor is a logic error.
template <class T>
T& AppLocal() {
  return AppScope::Current().Get<T>([] { return std::make_shared<T>(); });
}

}  // namespace magpie
