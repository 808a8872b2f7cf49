// The machinery behind Tween: a timeline that can be put at any moment, and the list of those that play.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/tween.h"

namespace magpie {

class TweenState {
public:
  enum class Status { Playing, Complete, Killed };

  virtual ~TweenState() = default;

  // With the delay and all the loops.
  double Length() const;
  // Shows the moment that many seconds after the tween began to play. True at or after its end.
  bool Seek(double time);
  // As if it had just been made.
  void Rewind();

  virtual bool Targets(const Object& object) const = 0;
  virtual bool HasLostTarget() const = 0;

  Status status = Status::Playing;
  // A tween in a sequence is moved by the sequence, not by the player.
  bool isInSequence = false;
  double elapsed = 0;
  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool isRelative = false;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

protected:
  // Called once, when the delay is over.
  virtual void Begin() {}
  // The position runs from 0 to the duration.
  virtual void Show(double position) = 0;

private:
  bool _hasBegun = false;
};

class TweenPlayer {
public:
  void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
  // Adds it unless it is still there.
  void Keep(const std::shared_ptr<TweenState>& tween);
  void KillAll(const Object& target);
  // Advances every tween by this frame's time. One that throws is logged and killed.
  void Update();

private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace magpie
