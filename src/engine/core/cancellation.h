// Ends tasks early. A wait that is given a token throws TaskCancelled once the token is cancelled; that
// unwinds the task and those that await it, and nothing is logged.
#pragma once

#include <memory>

#include "engine/core/handle.h"

namespace magpie {

// Deliberately no std::exception, so that the game's error guards let it pass.
struct TaskCancelled {};

class CancellationToken {
public:
  // Is never cancelled.
  CancellationToken() = default;
  // Is cancelled once the object is destroyed: `co_await DelayFrame(10, *this)`.
  CancellationToken(const Object& object) : _object(&object), _canCancel(true) {}

  bool IsCancelled() const { return _canCancel && !_object; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw TaskCancelled{};
  }

private:
  Handle<const Object> _object;
  bool _canCancel = false;
};

// Hands out tokens, and cancels them when asked to or when it goes.
class CancellationSource {
public:
  CancellationToken Token() const { return *_round; }
  // Cancels the tokens handed out so far; later ones are live again.
  void Cancel() { _round = std::make_shared<Object>(); }

private:
  std::shared_ptr<Object> _round = std::make_shared<Object>();
};

}  // namespace magpie
