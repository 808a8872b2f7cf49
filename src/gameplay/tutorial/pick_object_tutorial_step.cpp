/*
 * IsDue picks the target, Show brings the camera and the spotlight to it, and the message of its
 * collection completes the step. Taps open in stages, so the target cannot be collected before the
 * step listens for it.
 */
#include "gameplay/tutorial/pick_object_tutorial_step.h"

#include "foundation/messaging/game_messenger.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/objects/level_object.h"
#include "gameplay/tutorial/tutorial_manager.h"

namespace magpie {
namespace {

constexpr int FIRST_AREA = 0;
constexpr float GLIDE_SECONDS = 0.75f;
// Lets the player see the message before a tap takes it away.
constexpr auto READING_TIME = 500ms;

}  // namespace

// A saved step of 0 also stands for none, so the count of finds tells whether this one is done.
bool PickObjectTutorialStep::IsDue() {
  // For a step id of 0 with 0 saved, the base test 0 < 0 would refuse; here 0 > 0 is false, so the
  // finds decide.
  if (SavedStepId() > StepId() || Level().GetFoundTargetNumber() != 0) return false;
  std::vector<Handle<LevelObject>> targets = Level().GetAllObjectsInBound();
  std::erase_if(targets, [](const auto& object) { return !object || !object->IsTargetObject(); });
  // std::ranges::min needs at least one element.
  if (targets.empty()) return false;

  const Vec2 center = Level().GetCenterOfAreaBounder(FIRST_AREA);
  // Squared distances give the same order: from a center of (0, 0), (3, 4) scores 25 and beats (6,
  // 0) with 36.
  _targetLevelObject = std::ranges::min(
      targets, {}, [center](const auto& object) { return SqrLength(object->OriginPosition() - center); });
  return true;
}

Task<> PickObjectTutorialStep::Show() {
  if (!_targetLevelObject) co_return co_await CompleteTutorial();
  const CancellationToken showing = ShowingToken();
  _targetLevelObject->SetTutorialInteracable(false);
  Begin("[TUTORIAL] SHOW PICK OBJECT STEP", false);
  co_await _targetLevelObject->Focus(GLIDE_SECONDS, false);
  // The step may have been stopped during the wait; going on would subscribe again after Release.
  showing.ThrowIfCancelled();
  co_await Manager().ShowFocus(_targetLevelObject->GetNode().Position(), SPOTLIGHT_SIZE);
  showing.ThrowIfCancelled();

  KeepOverlayShown().Forget();
  _onCollectObject = GameMessenger::Scope<MessageType::ShowFlyingItemFromWorld>().Subscribe(
      [this](const FlyingItemMessage& message) { OnCollectObject(message); });
  // The target itself still refuses taps until the reading time is over.
  TutorialManager::AllowTaps(true);
  co_await Delay(READING_TIME, showing);
  _targetLevelObject->SetTutorialInteracable(true);
}

void PickObjectTutorialStep::OnCollectObject(const FlyingItemMessage& message) {
  const auto* found = message.SceneObject ? message.SceneObject->GetComponent<LevelObject>() : nullptr;
  if (found && found->IdOnMap() == _targetLevelObject->IdOnMap()) CompleteTutorial().Forget();
}

void PickObjectTutorialStep::Release() {
  _onCollectObject.Dispose();
  // Show may have been cut short before it unlocked the target, so it is unlocked here too.
  if (_targetLevelObject) _targetLevelObject->SetTutorialInteracable(true);
}

Task<> PickObjectTutorialStep::Finish() {
  return Manager().HideFocus();
}

Vec2 PickObjectTutorialStep::OverlayPosition() const {
  return Manager().FocusPosition();
}

}  // namespace magpie
