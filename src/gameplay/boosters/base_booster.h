// One kind of help for the player. Each booster button owns one, which decides whether it can start and
// starts. Only one booster works at a time: the one that starts blocks them all until it ends. Making a
// booster lifts that block, so the buttons of a new screen are free whatever the last level left behind.
#pragma once

#include "engine/core/task.h"
#include "foundation/constants/booster_type.h"
#include "foundation/messaging/subscription.h"

namespace magpie {

class LevelObject;

class BaseBooster : public Object {
public:
  BaseBooster();

  // Listens for DeactiveBooster.
  virtual void Initialize(BoosterType type);
  // Stops listening, unless a booster is at work: its end must be heard also while the button is hidden.
  virtual void Dispose();
  virtual void OnDeactiveBooster(BoosterType type);
  // False, with nothing changed, while a booster works or when there is nothing to find.
  virtual Task<bool> ActiveBooster() = 0;
  virtual void DeactiveBooster() = 0;

  static bool IsBlocked();
  // The target that the find booster points at, if any.
  static Handle<LevelObject> FindingObject();

protected:
  struct SharedState {
    bool isBlocked = false;
    Handle<LevelObject> findingObject;
  };

  static SharedState& Shared();
  bool CanStartAs(BoosterType type) const { return boosterType == type && !IsBlocked(); }

  BoosterType boosterType = BoosterType::NONE;
  ISubscription onDeactiveBooster;
};

}  // namespace magpie
