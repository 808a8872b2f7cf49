// A dialog that belongs to the level it was opened in. Dialogs outlive screens, so one that is still open
// when that level is left, for example from another dialog on top of it, closes by itself.
#pragma once

#include "engine/core/task.h"
#include "engine/ui/navigation/modal.h"

namespace magpie {

class LevelManager;

class LevelModal : public Modal {
protected:
  LevelModal();

  static LevelManager& Levels();

  // An override calls this one.
  void DidPushEnter() override;

private:
  Task<> CloseWithLevel();

  CancellationToken _levelToken;
};

}  // namespace magpie
