// The last step: the player searches freely until five objects are found, and is then given the find booster
// to try, with two more to keep. A player who has found five already is not held up by it.
#pragma once

#include "gameplay/tutorial/base_tutorial_step.h"

namespace magpie {

class UseBoosterTutorialStep final : public BaseTutorialStep {
public:
  static constexpr int COLLECT_OBJECT_NUMBER = 5;

  explicit UseBoosterTutorialStep(int stepId) : BaseTutorialStep(stepId, "use_booster_tutorial_step") {}

private:
  bool IsDue() override;
  Task<> Show() override;
  void Release() override;
  Task<> Finish() override;
  Vec2 OverlayPosition() const override;

  // Asks the booster bar for the find button, which answers with its position.
  Task<> CallForButton();
  Task<> PointAtButton(Vec2 position);

  int _remainCollectObject = 0;
  ISubscription _onCollectObject;
  ISubscription _onActivedBoosterButton;
};

}  // namespace magpie
