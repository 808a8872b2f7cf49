// What a step of the tutorial tells and shows: a message, with an arrow or a moving hand. For a step that
// only explains, it shades the screen, takes every touch and closes on a tap; for one that asks the player to
// do something, it lets touches through and stays until the step takes it away.
//
// Arguments: the step's id, and the world position (Vec2) that the step is about.
#pragma once

#include "engine/ui/navigation/activity.h"

namespace magpie {

class Image;
class RectTransform;
class SkeletonGraphic;
class Text;

class ActivityTutorial final : public Activity {
public:
  // From the tap that closes the overlay until TutorialCompletedStep.
  static constexpr int REPORT_DELAY_FRAMES = 30;

  void SetupMask();
  void PlayArrowAnimation(bool isShown);

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  void DidEnter() override;
  void OnDisable() override { PlayArrowAnimation(false); }

  void SetupUI();
  void SetupPosition();
  void SetupTutorialHand();
  Task<> AllowTap();
  Task<> OnPointerDown();

  RectTransform* _rectMessage = nullptr;
  RectTransform* _rectArrow = nullptr;
  Image* _imageMask = nullptr;
  Text* _textMessage = nullptr;
  Text* _textContinue = nullptr;
  SkeletonGraphic* _hand = nullptr;
  RectTransform* _rectHand = nullptr;
  int _tutorialStepId = 0;
  Vec2 _position{0};
  bool _tapToClose = false;
  bool _canTap = false;
  bool _showArrow = false;
  Tween _arrowTweener;
};

}  // namespace magpie
