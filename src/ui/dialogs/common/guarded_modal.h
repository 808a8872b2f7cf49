// A dialog that appears while the player is still tapping at the scene. Its guarded buttons are faint and
// ignore presses until a second after it has come in, so that a stray tap does not dismiss it unread.
#pragma once

#include <functional>
#include <vector>

#include "ui/dialogs/common/level_modal.h"

namespace magpie {

class Button;
class CanvasGroup;

class GuardedModal : public LevelModal {
protected:
  void AddGuardedListener(Button& button, std::function<void()> action);

private:
  void DidPushEnter() final;
  void OnDisable() final { CancelInvoke(); }
  void LiftGuard();

  std::vector<CanvasGroup*> _guardedButtons;
  bool _isCanClose = false;
};

}  // namespace magpie
