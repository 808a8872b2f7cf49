/*
 * Looks up the frame and the animator once, then shows the frame and starts the alarm after
 * entering.
 */
#include "ui/screens/overlays/activity_level_warning.h"

#include "engine/scene/animation/animator.h"

namespace magpie {

void ActivityLevelWarning::OnCreated() {
  _frame = Find("frame");
  _animator = &GetNode().RequireComponent<Animator>();
}

void ActivityLevelWarning::DidEnter() {
  _frame->SetActive(true);
  _animator->Play("warning");
}

}  // namespace magpie
