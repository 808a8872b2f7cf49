// The values that a view is opened with. Opener and view agree on their positions and types.
#pragma once

#include <any>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace magpie {

class ViewArgs {
public:
  ViewArgs() = default;
  ViewArgs(std::initializer_list<std::any> values) : _values(values) {}

  void Add(std::any value) { _values.push_back(std::move(value)); }
  bool IsEmpty() const { return _values.empty(); }

  // The value if there is one of that type at that position. An int also serves for a bool or an enumeration.
  template <class T>
  T GetOr(size_t index, T fallback) const {
    if (index >= _values.size()) return fallback;
    if (const T* value = std::any_cast<T>(&_values[index])) return *value;
    if constexpr (std::is_enum_v<T> || std::is_same_v<T, bool>) {
      if (const int* number = std::any_cast<int>(&_values[index])) return static_cast<T>(*number);
    }
    return fallback;
  }

private:
  std::vector<std::any> _values;
};

}  // namespace magpie
