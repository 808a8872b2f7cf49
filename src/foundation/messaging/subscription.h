// A handler's place on the bus. Keep the ISubscription in a field of the object that the handler works on:
// the handler is removed by Dispose, by assigning another subscription, or at the latest with its holder.
//
// A delivery that is under way still reaches a disposed handler, but never one whose ISubscription is gone,
// so a handler may capture its holder's `this`. A subscription may outlive the bus.
#pragma once

#include <memory>
#include <utility>

namespace magpie {

// What the holder and the broker share.
class SubscriptionState {
public:
  virtual ~SubscriptionState() = default;
  virtual void Dispose() = 0;

  bool hasHolder = true;
};

class [[nodiscard]] ISubscription {
public:
  ISubscription() = default;
  explicit ISubscription(std::shared_ptr<SubscriptionState> state) : _state(std::move(state)) {}
  ISubscription(ISubscription&&) noexcept = default;
  ISubscription& operator=(ISubscription other) noexcept {
    _state.swap(other._state);
    return *this;
  }
  ~ISubscription() {
    if (!_state) return;
    _state->hasHolder = false;
    _state->Dispose();
  }

  // Harmless on an empty or disposed subscription.
  void Dispose() {
    if (_state) _state->Dispose();
  }

private:
  std::shared_ptr<SubscriptionState> _state;
};

}  // namespace magpie
