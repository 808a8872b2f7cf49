/*
 * Builds tweens as shared TweenState objects that the application's TweenPlayer advances; a Tween
 * only edits or reads that state. ValueTween turns a position into a value for its setter, while
 * SequenceTween turns it into local times for its steps. A tween enters the player when it is
 * made, even one meant for a sequence, and Add then marks it so that the player leaves it to the
 * sequence. Delay and loops must be set by then, because Add reads them just once to place the
 * step.
 */
#include "engine/core/tween.h"

#include <stdexcept>

#include "engine/core/app_local.h"
#include "engine/core/frame_time.h"
#include "engine/core/spline.h"
#include "engine/core/tween_state.h"

namespace magpie {
namespace {

template <class T>
class ValueTween final : public TweenState {
public:
  ValueTween(const Object& target, std::function<T()> get, std::function<void(T)> set, T end, float seconds)
      : _target(target), _get(std::move(get)), _set(std::move(set)), _goal(end) {
    duration = std::max(seconds, 0.0f);
  }

  bool Targets(const Object& object) const override { return _target.Get() == &object; }
  bool HasLostTarget() const override { return !_target; }

private:
  void Begin() override {
    // The start is read here and not in the constructor, so a relative goal of 5 on a value that
    // has meanwhile reached 20 ends at 25.
    _start = _get();
    _end = isRelative ? _start + _goal : _goal;
  }

  void Show(double position) override {
    // An earlier step of the same sequence may just have destroyed the target.
    if (!_target) return;
    // At the full duration the exact end is set, free of rounding. A tween of zero duration takes
    // this branch too, which avoids a division by zero.
    _set(position >= duration ? _end
                              : Lerp(_start, _end, ApplyEase(ease, static_cast<float>(position / duration))));
  }

  Handle<const Object> _target;
  std::function<T()> _get;
  std::function<void(T)> _set;
  T _goal;
  T _start{};
  T _end{};
};

class SequenceTween final : public TweenState {
public:
  // Appending a 1 s tween with delay 0.5 to an empty sequence gives start 0, _joinTime 0.5 and
  // duration 1.5. Joining a 2 s tween then starts it at 0.5 and stretches duration to 2.5, where
  // the next append begins.
  void Add(const std::shared_ptr<TweenState>& tween, bool isJoined) {
    const double start = isJoined ? _joinTime : duration;
    if (!isJoined) _joinTime = start + tween->delay;
    tween->isInSequence = true;
    _steps.push_back({tween, start});
    duration = std::max(duration, start + tween->Length());
  }

  bool Targets(const Object& object) const override {
    return std::ranges::any_of(_steps, [&](const Step& step) { return step.tween->Targets(object); });
  }
  bool HasLostTarget() const override {
    return std::ranges::any_of(_steps, [](const Step& step) { return step.tween->HasLostTarget(); });
  }

private:
  struct Step {
    std::shared_ptr<TweenState> tween;
    double start;
  };

  // Steps are visited in the direction of play, so that the one that a frame ends in writes last.
  void Show(double position) override {
    const bool isForwards = position >= _position;
    const auto [from, to] = std::minmax(_position, position);
    for (size_t i = 0; i < _steps.size() && status != Status::Killed; ++i) {
      const Step& step = _steps[isForwards ? i : _steps.size() - 1 - i];
      // A step that the move leaves behind is still sought, so that it finishes: from 0.9 to 1.1,
      // a step over 0 to 1 gets time 1.1, then one starting at 1 gets 0.1.
      if (step.start <= to + FrameTime::TOLERANCE && step.start + step.tween->Length() >= from) {
        step.tween->Seek(position - step.start);
      }
    }
    _position = position;
  }

  std::vector<Step> _steps;
  double _joinTime = 0;
  double _position = 0;
};

SequenceTween& AsSequence(const std::shared_ptr<TweenState>& state) {
  auto* sequence = dynamic_cast<SequenceTween*>(state.get());
  if (!sequence) throw std::logic_error("Only a sequence takes other tweens");
  return *sequence;
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {
  AppLocal<TweenPlayer>().Add(_state);
}

Tween Tween::To(const Object& target, std::function<float()> get, std::function<void(float)> set, float end,
                float duration) {
  return Tween(std::make_shared<ValueTween<float>>(target, std::move(get), std::move(set), end, duration));
}

Tween Tween::To(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                float duration) {
  return Tween(std::make_shared<ValueTween<Vec2>>(target, std::move(get), std::move(set), end, duration));
}

Tween Tween::Along(const Object& target, std::function<void(Vec2)> set, std::vector<Vec2> points,
                   float duration, int resolution) {
  // The tween itself runs a plain share from 0 to 1, and the ease acts on that share. The spline
  // is measured once, here, and lives in the setter.
  auto move = [set = std::move(set), spline = Spline(std::move(points), resolution)](float share) {
    set(spline.At(share));
  };
  return To(target, [] { return 0.0f; }, std::move(move), 1.0f, duration);
}

Tween Tween::Sequence() {
  return Tween(std::make_shared<SequenceTween>());
}

void Tween::KillAll(const Object& target) {
  AppLocal<TweenPlayer>().KillAll(target);
}

Tween Tween::SetEase(Ease ease) const {
  if (_state) _state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_state) _state->delay = seconds;
  return *this;
}

Tween Tween::SetRelative() const {
  if (_state) _state->isRelative = true;
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (_state) {
    _state->loops = loops;
    _state->loopType = type;
  }
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const {
  if (_state) _state->onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  if (_state) _state->onComplete = std::move(action);
  return *this;
}

Tween Tween::Append(const Tween& tween) const {
  if (_state && tween._state) AsSequence(_state).Add(tween._state, false);
  return *this;
}

Tween Tween::Join(const Tween& tween) const {
  if (_state && tween._state) AsSequence(_state).Add(tween._state, true);
  return *this;
}

bool Tween::IsActive() const {
  return _state && _state->status == TweenState::Status::Playing;
}

void Tween::Kill() const {
  // Only marks the tween; the player drops it at the end of an Update, so a callback can kill
  // tweens while the list is being walked.
  if (IsActive()) _state->status = TweenState::Status::Killed;
}

void Tween::Restart() const {
  if (!_state) return;
  _state->Rewind();
  // An ended tween may have left the player or, when restarted from its own onComplete, still be
  // in it. A second entry would advance it twice a frame.
  AppLocal<TweenPlayer>().Keep(_state);
}

Tween::Awaiter Tween::operator co_await() const {
  return Awaiter(*this);
}

void Tween::Awaiter::await_resume() const {
  if (_tween._state && _tween._state->status == TweenState::Status::Killed) throw TaskCancelled{};
}

}  // namespace magpie
