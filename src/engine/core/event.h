// A list of listeners. They are called in the order in which they came, each inside its own error guard,
// and may add and remove listeners meanwhile: an added one first hears the next call, a removed one no more.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace magpie {

// Keeps a listener subscribed until it is disconnected, replaced or gone. It may outlive its event.
class [[nodiscard]] Connection {
public:
  Connection() = default;
  explicit Connection(std::weak_ptr<bool> isConnected) : _isConnected(std::move(isConnected)) {}
  Connection(Connection&& other) noexcept = default;
  Connection& operator=(Connection&& other) noexcept {
    Disconnect();
    _isConnected = std::move(other._isConnected);
    return *this;
  }
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (const auto isConnected = std::exchange(_isConnected, {}).lock()) *isConnected = false;
  }

private:
  std::weak_ptr<bool> _isConnected;
};

template <class... Args>
class Event {
public:
  using Listener = std::function<void(Args...)>;

  Connection Subscribe(Listener listener) {
    AddListener(std::move(listener));
    return Connection(std::shared_ptr<bool>(_slots.back(), &_slots.back()->isConnected));
  }

  // For a listener that lives at least as long as the event, such as a view listening to its own button.
  void AddListener(Listener listener) {
    Sweep();
    _slots.push_back(std::make_shared<Slot>(Slot{std::move(listener)}));
  }

  void RemoveAllListeners() {
    for (const auto& slot : _slots) slot->isConnected = false;
    Sweep();
  }

  void Invoke(Args... args) {
    ++_depth;
    for (size_t i = 0, count = _slots.size(); i < count; ++i) {
      Slot& slot = *_slots[i];
      if (slot.isConnected) Guarded([&] { slot.listener(args...); });
    }
    --_depth;
  }

private:
  struct Slot {
    Listener listener;
    bool isConnected = true;
  };

  void Sweep() {
    if (_depth == 0) std::erase_if(_slots, [](const auto& slot) { return !slot->isConnected; });
  }

  std::vector<std::shared_ptr<Slot>> _slots;
  int _depth = 0;
};

}  // namespace magpie
