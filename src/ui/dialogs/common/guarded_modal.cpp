/*
 * Dims the registered buttons and drops their presses until one timer, started when the dialog has
 * come in, lifts the guard for the whole list together.
 */
#include "ui/dialogs/common/guarded_modal.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets/button.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr auto GUARD_TIME = 1000ms;
constexpr float GUARDED_ALPHA = 0.55f;
constexpr float BRIGHTEN_SECONDS = 0.15f;

}  // namespace

void GuardedModal::AddGuardedListener(Button& button, std::function<void()> action) {
  auto& group = button.GetNode().GetOrAddComponent<CanvasGroup>();
  // A button added after the guard has lifted starts at full alpha, because the fade in LiftGuard
  // has already run.
  group.SetAlpha(_isCanClose ? 1 : GUARDED_ALPHA);
  _guardedButtons.push_back(&group);
  UIExtension::AddListener(&button, [this, action = std::move(action)] {
    // The flag is read at the press, so this same listener begins to work once the guard lifts.
    if (_isCanClose) action();
  });
}

void GuardedModal::DidPushEnter() {
  LevelModal::DidPushEnter();
  Invoke(GUARD_TIME, [this] { LiftGuard(); });
}

void GuardedModal::LiftGuard() {
  _isCanClose = true;
  for (CanvasGroup* group : _guardedButtons) DoFade(*group, 1, BRIGHTEN_SECONDS);
}

}  // namespace magpie
