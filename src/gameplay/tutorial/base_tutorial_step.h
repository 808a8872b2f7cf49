// What the tutorial's steps share: when they may show at all, their overlay, how they are recorded, and that
// an error in one is logged and ends the tutorial instead of leaving the player locked out.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "foundation/messaging/subscription.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace magpie {

class LevelManager;
class TutorialManager;

class BaseTutorialStep : public Object, public ITutorialStep {
public:
  bool IsCanShow() final;
  Task<> ShowTutorial() final;
  // Only the first call to a showing step counts.
  Task<> CompleteTutorial() final;
  void Stop() final;

protected:
  static constexpr Vec2 SPOTLIGHT_SIZE{2, 2};

  // The name is the one for analytics, and must outlive the step.
  BaseTutorialStep(int stepId, std::string_view name) : _stepId(stepId), _name(name) {}

  // Unless overridden, whether the step lies beyond the saved one.
  virtual bool IsDue();
  virtual Task<> Show() = 0;
  // Undoes Show, whether the step is completed or stopped.
  virtual void Release() {}
  // Between the recording of a completed step and the next one.
  virtual Task<> Finish() { return {}; }
  // The world position that the overlay is arranged around.
  virtual Vec2 OverlayPosition() const { return Vec2(0); }

  // Logs the line and locks the screen's controls; the scene's stay free only if told so.
  static void Begin(std::string_view logLine, bool isSceneFree);
  // Shows the overlay as soon as no other is there, and again should something else clear it away.
  Task<> KeepOverlayShown();
  // Completes the step when TutorialCompletedStep brings its id.
  void AwaitCompletedMessage();
  // Awaits the work, and ends the tutorial if that fails.
  Task<> Guard(Task<> work);

  int StepId() const { return _stepId; }
  // Cancelled when the step is completed or stopped.
  CancellationToken ShowingToken() const { return _showing.Token(); }
  static int SavedStepId();
  static LevelManager& Level();
  // Throws std::logic_error when the level has none.
  static TutorialManager& Manager();

private:
  Task<> Complete();

  int _stepId;
  std::string_view _name;
  bool _isShowing = false;
  CancellationSource _showing;
  ISubscription _onCompleted;
};

}  // namespace magpie
