/*
 * Highlights the list for as long as the step shows; Release takes the highlight off, whether the
 * step was completed or stopped.
 */
#include "gameplay/tutorial/list_item_tutorial_step.h"

#include "foundation/messaging/game_messenger.h"

namespace magpie {

Task<> ListItemTutorialStep::Show() {
  Begin("[TUTORIAL] SHOW LIST TARGET STEP", false);
  GameMessenger::Publish<MessageType::TutorialHighlightUI>(true);
  KeepOverlayShown().Forget();
  AwaitCompletedMessage();
  co_return;
}

void ListItemTutorialStep::Release() {
  GameMessenger::Publish<MessageType::TutorialHighlightUI>(false);
}

}  // namespace magpie
