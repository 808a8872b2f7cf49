#include "engine/core/app_local.h"

#include <stdexcept>

namespace magpie {
namespace {

AppScope* s_current = nullptr;

}  // namespace

AppScope::AppScope() {
  if (s_current) throw std::logic_error("An application is already running");
  s_current = this;
}

AppScope::~AppScope() {
  // A destructor may ask for a value that is already gone. It gets a new one, which this loop then ends too.
  while (!_creationOrder.empty()) {
    const std::shared_ptr<void> value = std::move(_slots[_creationOrder.back()].value);
    _creationOrder.pop_back();
  }
  s_current = nullptr;
}

AppScope& AppScope::Current() {
  if (!s_current) throw std::logic_error("No application is running");
  return *s_current;
}

size_t AppScope::NewIndex() {
  static size_t s_count = 0;
  return s_count++;
}

void* AppScope::Create(size_t index, const std::function<std::shared_ptr<void>()>& make) {
  if (index >= _slots.size()) _slots.resize(index + 1);
  if (_slots[index].isBeingMade)
    throw std::logic_error("A shared instance was asked for by its own constructor");

  _slots[index].isBeingMade = true;
  try {
    _slots[index] = {make()};
    if (!_slots[index].value) throw std::logic_error("A shared instance was made as null");
  } catch (...) {
    _slots[index] = {};
    throw;
  }
  _creationOrder.push_back(index);
  return _slots[index].value.get();
}

}  // namespace magpie
