// The half-second tick for level clocks, countdowns and other periodic work. The GameManager holds it:
//
//   SingleBehaviour::Of<GameManager>().TimeUpdateService().Register(*this);
//
// Registering and unregistering take effect at the next tick; both outlast pauses and stops.
#pragma once

#include "engine/scene/component.h"
#include "foundation/tick/time_fixed_updater.h"

namespace magpie {

class TimeUpdateService : public Component {
public:
  static constexpr float TimeStep() { return TimeFixedUpdater::TIME_STEP; }

  void Register(IUpdateTime& instance) { _fixedUpdater.Register(instance); }
  void Unregister(IUpdateTime& instance) { _fixedUpdater.Unregister(instance); }

  // Nothing ticks before this.
  void StartUpdateTime();
  void StopUpdateTime() { _isStart = false; }
  void PauseUpdateTime() { _isPause = true; }
  void ResumeUpdateTime() { _isPause = false; }

private:
  void Update() override;
  void OnDestroy() override { StopUpdateTime(); }

  TimeFixedUpdater _fixedUpdater;
  bool _isStart = false;
  bool _isPause = false;
};

}  // namespace magpie
