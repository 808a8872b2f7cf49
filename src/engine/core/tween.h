// A value that moves by itself over scaled time, or a sequence of such moves.
//
// A tween plays from the moment it is made, whether or not the Tween is kept; a Tween is only a reference
// to it, and an empty one ignores everything. It reads its start value when its delay is over, and is killed
// when its target is destroyed. Awaiting a tween that gets killed cancels the waiting task. Times are
// seconds.
//
//   co_await Tween::Sequence().Append(DoScale(icon, 1.1f, 0.2f).SetEase(Ease::OutSine)).Join(DoFade(...));
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/wait.h"

namespace magpie {

class TweenState;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
  static constexpr int FOREVER = -1;

  class Awaiter;

  Tween() = default;

  static Tween To(const Object& target, std::function<float()> get, std::function<void(float)> set, float end,
                  float duration);
  static Tween To(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                  float duration);
  // Along the Catmull-Rom spline through the points, at even speed before the ease. The resolution is the
  // number of straight pieces between two points by which the spline's length is measured.
  static Tween Along(const Object& target, std::function<void(Vec2)> set, std::vector<Vec2> points,
                     float duration, int resolution = 10);
  // An empty sequence. It is killed when the target of any tween in it is destroyed.
  static Tween Sequence();

  // Kills every tween of the target, and every sequence that holds one.
  static void KillAll(const Object& target);

  // The default is OutQuad. A sequence has no ease of its own.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // The end value is added to the start value.
  Tween SetRelative() const;
  // Each run, forwards or backwards, counts as one loop.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween OnUpdate(std::function<void()> action) const;
  // Not called for a killed tween.
  Tween OnComplete(std::function<void()> action) const;

  // Sequences only. Set a tween up before it is added. Append starts it at the sequence's end so far; Join
  // starts it together with the one appended last, after that one's delay.
  Tween Append(const Tween& tween) const;
  Tween Join(const Tween& tween) const;

  // Neither complete nor killed.
  bool IsActive() const;
  // Stops where it is.
  void Kill() const;
  // Plays it from the start, also when it has ended; unlike a new tween, this allocates nothing. Not for a
  // sequence.
  void Restart() const;

  Awaiter operator co_await() const;

private:
  explicit Tween(std::shared_ptr<TweenState> state);

  std::shared_ptr<TweenState> _state;
};

class Tween::Awaiter final : public Wait {
public:
  explicit Awaiter(Tween tween) : Wait({}), _tween(std::move(tween)) {}

  void await_resume() const;

private:
  bool IsOver() const override { return !_tween.IsActive(); }

  Tween _tween;
};

}  // namespace magpie
