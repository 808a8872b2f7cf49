/*
 * Counts down the objects that the player still has to collect, then locks the scene and asks for
 * the find button. The button's answer brings its position, at which the spotlight opens before
 * the button is activated and the step waits for its completion. Each stage drops the subscription
 * that started it.
 */
#include "gameplay/tutorial/use_booster_tutorial_step.h"

#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/k_log.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "player_state/data_manager.h"

namespace magpie {
namespace {

constexpr int ITEMS_TO_TRY = 1;
// The press that completes the step then spends one of them.
constexpr int ITEMS_AS_GIFT = 3;

}  // namespace

bool UseBoosterTutorialStep::IsDue() {
  // Show counts on from this number. With three objects found, two remain and the second collected
  // one calls for the button; with five found, none remain and the step is not due.
  _remainCollectObject = COLLECT_OBJECT_NUMBER - Level().GetFoundTargetNumber();
  return BaseTutorialStep::IsDue() && _remainCollectObject > 0;
}

Task<> UseBoosterTutorialStep::Show() {
  Begin(fmt::format("[TUTORIAL] SHOW USE BOOSTER STEP - Remain Object {0}", _remainCollectObject), true);
  _onCollectObject = GameMessenger::Scope<MessageType::ShowFlyingItemFromWorld>().Subscribe([this] {
    // Compared with zero exactly, so the button is called for once.
    if (--_remainCollectObject == 0) Guard(CallForButton()).Forget();
  });
  co_return;
}

Task<> UseBoosterTutorialStep::CallForButton() {
  _onCollectObject.Dispose();
  TutorialManager::AllowTaps(false);
  TutorialManager::AllowCamera(false);
  // Subscribed before the request below is published, since the answer may come while it is being
  // delivered.
  _onActivedBoosterButton = GameMessenger::Scope<MessageType::TutorialShowBoosterButton>().Subscribe(
      [this](Vec2 position) { return Guard(PointAtButton(position)); });
  Singleton::Of<DataManager>().SetItemFromTutorial(ItemType::FIND, ITEMS_TO_TRY);
  GameMessenger::Publish<MessageType::TutorialActiveBooster>({BoosterType::FIND, false});
  KLog::Log("Show tutorial booster");
  co_return;
}

Task<> UseBoosterTutorialStep::PointAtButton(Vec2 position) {
  // Taken before the wait, so that a step stopped while the spotlight opens does not go on to
  // activate the button.
  const CancellationToken showing = ShowingToken();
  _onActivedBoosterButton.Dispose();
  co_await Manager().ShowFocus(position, SPOTLIGHT_SIZE);
  showing.ThrowIfCancelled();
  GameMessenger::Publish<MessageType::TutorialActiveBooster>({BoosterType::FIND, true});
  KeepOverlayShown().Forget();
  AwaitCompletedMessage();
}

void UseBoosterTutorialStep::Release() {
  _onCollectObject.Dispose();
  _onActivedBoosterButton.Dispose();
}

Task<> UseBoosterTutorialStep::Finish() {
  TutorialManager::AllowCamera(true);
  Singleton::Of<DataManager>().SetItemFromTutorial(ItemType::FIND, ITEMS_AS_GIFT);
  co_await Manager().HideFocus();
}

Vec2 UseBoosterTutorialStep::OverlayPosition() const {
  // Asks for the position anew instead of keeping the button's, as the spotlight moves through the
  // world with the camera.
  return Manager().FocusPosition();
}

}  // namespace magpie
