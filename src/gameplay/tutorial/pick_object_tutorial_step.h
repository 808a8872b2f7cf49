// The first step: the camera shows the target nearest to the middle of the first area, and waits for the
// player to tap that one. It shows only while nothing has been found.
#pragma once

#include "foundation/messaging/message_payload.h"
#include "gameplay/tutorial/base_tutorial_step.h"

namespace magpie {

class LevelObject;

class PickObjectTutorialStep final : public BaseTutorialStep {
public:
  explicit PickObjectTutorialStep(int stepId) : BaseTutorialStep(stepId, "pick_object_tutorial_step") {}

private:
  bool IsDue() override;
  Task<> Show() override;
  void Release() override;
  Task<> Finish() override;
  Vec2 OverlayPosition() const override;

  void OnCollectObject(const FlyingItemMessage& message);

  Handle<LevelObject> _targetLevelObject;
  ISubscription _onCollectObject;
};

}  // namespace magpie
