/*
 * Runs the life of one tutorial step: the checks before it, the guarded Show, and its end by
 * completion or by Stop. Completion records the step, stops it, lets Finish run and then asks the
 * manager for the next one. The flag _isShowing makes the end happen once, and the token of
 * _showing ends the waits that belong to the step.
 */
#include "gameplay/tutorial/base_tutorial_step.h"

#include "engine/ui/navigation/activity_container.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/k_log.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "player_state/data_manager.h"
#include "services/analytics/firebase_tracker.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/tutorial/activity_tutorial.h"

namespace magpie {
namespace {

// An overlay that the player has tapped away reports that within this time.
constexpr int OVERLAY_RETURN_FRAMES = ActivityTutorial::REPORT_DELAY_FRAMES + 5;

bool HasNoOverlay() {
  return UIExtension::Activities().IsEmpty();
}

// Any other overlay, such as the spinner before an advert, has yet to finish its work.
void HideTutorialOverlay() {
  for (View* view : UIExtension::Activities().Views()) {
    if (auto* overlay = dynamic_cast<ActivityTutorial*>(view))
      UIExtension::HideActivity(overlay, false).Forget();
  }
}

}  // namespace

bool BaseTutorialStep::IsCanShow() {
  const std::vector<int>& completed = Singleton::Of<DataManager>().Level.CompletedLevel;
  const bool isCompleted = std::ranges::find(completed, TutorialManager::LEVEL_TUTORIAL) != completed.end();
  // IsDue comes last because an override may do more than test: PickObjectTutorialStep chooses its
  // target there.
  return Level().TutorialManager() && !isCompleted && IsDue();
}

bool BaseTutorialStep::IsDue() {
  // With 1 saved, step 1 is no longer due but step 2 is.
  return SavedStepId() < _stepId;
}

Task<> BaseTutorialStep::ShowTutorial() {
  _isShowing = true;
  return Guard(Show());
}

Task<> BaseTutorialStep::CompleteTutorial() {
  if (!_isShowing) return {};
  return Guard(Complete());
}

// Stop clears _isShowing before Finish is awaited, so a second completion in the meantime does
// nothing. The level's token is checked after that wait, so that a level cancelled meanwhile does
// not start another step.
Task<> BaseTutorialStep::Complete() {
  FirebaseTracker::LogTutorial(_stepId, _name);
  Singleton::Of<DataManager>().Tracking.SetTutorialStepId(_stepId);
  Stop();
  const CancellationToken level = Level().LevelToken();
  co_await Finish();
  level.ThrowIfCancelled();
  co_await Manager().NextTutorial();
}

void BaseTutorialStep::Stop() {
  // Release runs only for a step that was showing, and once for each showing.
  if (!std::exchange(_isShowing, false)) return;
  _showing.Cancel();
  _onCompleted.Dispose();
  Release();
  HideTutorialOverlay();
}

// Handles what derives from std::exception; anything else passes through to the awaiter.
Task<> BaseTutorialStep::Guard(Task<> work) {
  try {
    co_await work;
  } catch (const std::exception& error) {
    KLog::LogError("{0}", error.what());
    if (TutorialManager* manager = Level().TutorialManager()) manager->CompleteTutorial();
  }
}

void BaseTutorialStep::Begin(std::string_view logLine, bool isSceneFree) {
  KLog::Log("{0}", logLine);
  GameMessenger::Publish<MessageType::TutorialEnableInteraction>(false);
  TutorialManager::AllowTaps(isSceneFree);
  TutorialManager::AllowCamera(isSceneFree);
}

// The clouds and the advert's spinner clear all overlays when they go.
Task<> BaseTutorialStep::KeepOverlayShown() {
  const CancellationToken showing = ShowingToken();
  while (true) {
    co_await WaitUntil(HasNoOverlay, showing);
    UIExtension::ShowActivity({ConstantUI::ACTIVITY_TUTORIAL}, {_stepId, OverlayPosition()});
    co_await WaitUntil(HasNoOverlay, showing);
    // Gives a tap's completion message time to arrive and cancel the token; without this wait the
    // overlay would come back after the player had dismissed it.
    co_await DelayFrame(OVERLAY_RETURN_FRAMES, showing);
  }
}

void BaseTutorialStep::AwaitCompletedMessage() {
  _onCompleted = GameMessenger::Scope<MessageType::TutorialCompletedStep>().Subscribe([this](int stepId) {
    // Ids of other steps are ignored.
    if (stepId == _stepId) CompleteTutorial().Forget();
  });
}

int BaseTutorialStep::SavedStepId() {
  return Singleton::Of<DataManager>().Tracking.TutorialStepId;
}

LevelManager& BaseTutorialStep::Level() {
  return SingleBehaviour::Of<LevelManager>();
}

TutorialManager& BaseTutorialStep::Manager() {
  return *Handle<TutorialManager>(Level().TutorialManager());
}

}  // namespace magpie
