// An alarm that flashes around the screen until the overlay is hidden. It takes no pointers.
#pragma once

#include "engine/ui/navigation/activity.h"

namespace magpie {

class Animator;

class ActivityLevelWarning final : public Activity {
private:
  void OnCreated() override;
  void DidEnter() override;

  Node* _frame = nullptr;
  Animator* _animator = nullptr;
};

}  // namespace magpie
