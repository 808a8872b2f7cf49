// The row of booster buttons on the gameplay screen. It shows those that the level's mode has, bounces them
// in turn to draw the player's eye, and keeps them out of sight while the tutorial wants that.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/tween.h"
#include "engine/scene/component.h"
#include "foundation/messaging/message_payload.h"
#include "foundation/messaging/subscription.h"

namespace magpie {

class BoosterButtonItem;

class BoosterManager final : public Component {
public:
  void Initialize(int levelType);

  // Bounces the next button, and then schedules the one after it.
  void PlayAnimation();
  // A bounce that is running still ends, and schedules the next.
  void StopAnimation() { _nextBounceTime.reset(); }

  // Hides the buttons until the tutorial asks for the find button, or ends.
  void DeactiveFromTutorial();
  // Shows the buttons, the find button lifted above the tutorial's shade.
  void ActiveFromTutorial(const TutorialBoosterMessage& message);

private:
  void OnCreated() override;
  void OnEnable() override { ScheduleAnimation(); }
  void OnDisable() override;
  void Update() override;

  void ScheduleAnimation();
  void ShowButtons(bool areShown) const;
  void OnTutorialEnded();

  BoosterButtonItem* _btnCompass = nullptr;
  BoosterButtonItem* _btnMagnet = nullptr;
  BoosterButtonItem* _btnHint = nullptr;
  int _levelType = 0;
  ISubscription _onTutorialActiveBooster;
  ISubscription _onTutorialEnded;
  std::vector<BoosterButtonItem*> _animatedButtons;
  size_t _index = 0;
  std::optional<Tween> _runningBounce;
  // Of FrameTime::Now.
  std::optional<double> _nextBounceTime;
};

}  // namespace magpie
