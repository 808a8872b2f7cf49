// What tasks wait for: frames, scaled time and conditions. Waits are checked once a frame, in the order in
// which they began, after the components' updates and the tweens. Waiting allocates nothing.
//
//   co_await DelayFrame(30);
//   co_await Delay(350ms, token);
//   co_await WaitUntil([&] { return handle.IsDone(); });
#pragma once

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/cancellation.h"

namespace magpie {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

class WaitList;

// A wait that is already over does not suspend. With a cancelled token it throws TaskCancelled.
class [[nodiscard]] Wait {
public:
  Wait(const Wait&) = delete;
  Wait& operator=(const Wait&) = delete;
  virtual ~Wait();

  bool await_ready() const { return _token.IsCancelled() || IsOver(); }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const { _token.ThrowIfCancelled(); }

protected:
  explicit Wait(CancellationToken token) : _token(std::move(token)) {}
  virtual bool IsOver() const = 0;

private:
  friend class WaitList;

  CancellationToken _token;
  std::coroutine_handle<> _waiter;
  WaitList* _list = nullptr;
};

class DelayFrame final : public Wait {
public:
  explicit DelayFrame(int frames, CancellationToken token = {});

private:
  bool IsOver() const override;

  int64_t _endFrame;
};

// Ends on the first frame by which that much scaled time has passed.
class Delay final : public Wait {
public:
  explicit Delay(Seconds duration, CancellationToken token = {});

private:
  bool IsOver() const override;

  double _endTime;
};

// The condition must not throw. It is not asked once the token is cancelled.
template <class Condition>
class WaitUntil final : public Wait {
public:
  explicit WaitUntil(Condition condition, CancellationToken token = {})
      : Wait(std::move(token)), _condition(std::move(condition)) {}

private:
  bool IsOver() const override { return _condition(); }

  Condition _condition;
};

class WaitList {
public:
  ~WaitList();

  void ResumeEnded();

private:
  friend class Wait;

  std::vector<Wait*> _waits;
};

}  // namespace magpie
