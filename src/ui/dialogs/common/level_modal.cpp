/*
 * Takes the level's cancellation token when the dialog is constructed, and from the push on waits
 * for that token to be cancelled before closing the dialog.
 */
#include "ui/dialogs/common/level_modal.h"

#include "foundation/instances/single_behaviour.h"
#include "gameplay/level/level_manager.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

LevelModal::LevelModal() : _levelToken(Levels().LevelToken()) {}

LevelManager& LevelModal::Levels() {
  return SingleBehaviour::Of<LevelManager>();
}

void LevelModal::DidPushEnter() {
  CloseWithLevel().Forget();
}

Task<> LevelModal::CloseWithLevel() {
  co_await WaitUntil([this] { return _levelToken.IsCancelled(); }, *this);
  co_await UIExtension::CloseModal(*this);
}

}  // namespace magpie
