/*
 * Moves tweens along their timelines: Update adds the frame's scaled time to elapsed, and Seek
 * turns a time into a loop and a position for Show, then runs the callbacks. Ended and killed
 * tweens keep their slots until the loop in Update is over, so indices stay valid.
 */
#include "engine/core/tween_state.h"

#include <limits>

#include "engine/core/frame_time.h"
#include "engine/core/log.h"

namespace magpie {

double TweenState::Length() const {
  return loops == Tween::FOREVER ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

bool TweenState::Seek(double time) {
  if (status == Status::Killed) return false;
  if (!_hasBegun) {
    if (time + FrameTime::TOLERANCE < delay) return false;
    _hasBegun = true;
    Begin();
  }

  const bool isOver = time + FrameTime::TOLERANCE >= Length();
  // These values serve the end and a zero duration: the last loop, fully played. Two Yoyo loops
  // end in loop 1, which runs backwards, and so show position 0.
  double loop = loops - 1;
  double position = duration;
  if (!isOver && duration > 0) {
    const double played = std::max(time - delay, 0.0);
    // With delay 0.5 and duration 1, time 2.7 gives played 2.2, loop 2 and position 0.2.
    loop = std::floor(played / duration);
    position = played - loop * duration;
  }
  const bool isBackwards = loopType == LoopType::Yoyo && std::fmod(loop, 2) != 0;
  Show(isBackwards ? duration - position : position);

  if (onUpdate) Guarded(onUpdate);
  // The status is checked again because onUpdate may have killed the tween. It is set before
  // onComplete, so that a Restart in there is not overwritten.
  if (isOver && status == Status::Playing) {
    status = Status::Complete;
    if (onComplete) Guarded(onComplete);
  }
  return isOver;
}

void TweenState::Rewind() {
  status = Status::Playing;
  elapsed = 0;
  _hasBegun = false;
}

void TweenPlayer::Keep(const std::shared_ptr<TweenState>& tween) {
  if (std::ranges::find(_tweens, tween) == _tweens.end()) Add(tween);
}

void TweenPlayer::KillAll(const Object& target) {
  for (const auto& tween : _tweens) {
    if (tween->status == TweenState::Status::Playing && tween->Targets(target)) {
      tween->status = TweenState::Status::Killed;
    }
  }
}

void TweenPlayer::Update() {
  using enum TweenState::Status;
  const double step = FrameTime::STEP * FrameTime::Scale();
  // Callbacks append new tweens, which first move in the next frame.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState& tween = *_tweens[i];
    if (tween.status != Playing || tween.isInSequence) continue;
    if (tween.HasLostTarget()) {
      tween.status = Killed;
      continue;
    }
    try {
      tween.Seek(tween.elapsed += step);
    } catch (const std::exception& error) {
      Log::Exception(error);
      tween.status = Killed;
    }
  }
  std::erase_if(_tweens, [](const auto& tween) { return tween->status != Playing || tween->isInSequence; });
}

}  // namespace magpie
