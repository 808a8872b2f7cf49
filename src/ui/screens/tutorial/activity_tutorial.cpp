/*
 * Shows one tutorial step at a time, with its text, mask, hand and arrow taken from a table
 * indexed by step id. Initialize reads the step and a world position and sets everything up from
 * them; DidEnter then starts the arrow and the delay before taps count. Steps that only explain
 * are closed by a tap, which hides the activity and then publishes TutorialCompletedStep. The
 * other steps let touches through and do not close themselves here.
 */
#include "ui/screens/tutorial/activity_tutorial.h"

#include <array>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/pointer_trigger.h"
#include "engine/ui/widgets/skeleton_graphic.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/localization/localization_constant.h"
#include "foundation/messaging/game_messenger.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

constexpr int READING_FRAMES = 60;
constexpr float MASK_ALPHA = 0.5f;
constexpr float CONTINUE_FADE_SECONDS = 0.3f;
constexpr float ARROW_TRAVEL = -40;
constexpr float ARROW_SECONDS = 0.35f;

// Canvas units.
constexpr Vec2 MESSAGE_ABOVE_POINT{0, 400};
constexpr Vec2 LIST_MESSAGE{0, -100};
constexpr Vec2 ZOOM_MESSAGE{0, 200};
constexpr Vec2 ZOOM_HAND{0, -200};
constexpr Vec2 FIND_BUTTON_SHIFT{350, 0};
constexpr float ARROW_ABOVE_BUTTON = 200;

// What a step shows, apart from its positions, which SetupPosition chooses.
struct StepLook {
  const char* textKey = nullptr;
  // The hand's animation; null hides it.
  const char* gesture = nullptr;
  // The others are lit by the tutorial's spotlight, and need no mask.
  bool onlyExplains = false;
  bool hasArrow = false;
};

// By step id.
constexpr std::array STEP_LOOKS{
    StepLook{.textKey = "Tutorial_pick_object", .gesture = "touch"},
    StepLook{.textKey = "Tutorial_requirement_object", .onlyExplains = true, .hasArrow = true},
    StepLook{.textKey = "Tutorial_zoom_camera", .gesture = "zoom", .onlyExplains = true},
    StepLook{.textKey = "Tutorial_use_booster", .hasArrow = true},
};

// Null for an unknown step.
const StepLook* LookOf(int stepId) {
  // With four entries the ids 0 to 3 are known, while -1 and 4 give null. The sign is checked
  // before the cast, which would turn a negative id into a huge index.
  return stepId >= 0 && stepId < std::ssize(STEP_LOOKS) ? &STEP_LOOKS[static_cast<size_t>(stepId)] : nullptr;
}

}  // namespace

void ActivityTutorial::OnCreated() {
  _rectMessage = Find<RectTransform>("rectMessage");
  _rectArrow = Find<RectTransform>("rectArrow");
  _imageMask = Find<Image>("imageMask");
  _textMessage = Find<Text>("textMessage");
  _textContinue = Find<Text>("textContinue");
  _hand = Find<SkeletonGraphic>("rectHand");
  _rectHand = Find<RectTransform>("rectHand");
  GetNode().RequireComponent<PointerTrigger>().onPointerDown.AddListener(
      [this](const PointerEvent& /*event*/) { OnPointerDown().Forget(); });
}

Task<> ActivityTutorial::Initialize(ViewArgs args) {
  // A missing argument keeps the present value. Both values must be set before the setup calls,
  // which read them.
  _tutorialStepId = args.GetOr(0, _tutorialStepId);
  _position = args.GetOr(1, _position);
  _tapToClose = _canTap = false;
  SetupMask();
  SetupUI();
  SetupPosition();
  SetupTutorialHand();
  return {};
}

void ActivityTutorial::SetupMask() {
  const StepLook* look = LookOf(_tutorialStepId);
  // An unknown step is dimmed like one that only explains; for the pick and booster steps the mask
  // is fully transparent.
  UIExtension::SetAlpha(*_imageMask, !look || look->onlyExplains ? MASK_ALPHA : 0);
}

void ActivityTutorial::SetupUI() {
  const StepLook* look = LookOf(_tutorialStepId);
  if (!look) {
    _textMessage->SetText("");
    return;
  }
  _textMessage->SetKey(LocalizationConstant::TABLE_COMMON, look->textKey);
  _tapToClose = look->onlyExplains;
  _showArrow = look->hasArrow;
  // An explaining step has to catch the tap that closes it. The pick and booster steps block no
  // raycasts, so that touches reach what lies beneath.
  GetCanvasGroup().SetInteractable(look->onlyExplains);
  GetCanvasGroup().SetBlocksRaycasts(look->onlyExplains);
}

void ActivityTutorial::SetupPosition() {
  // The given position is in world space, while the message and the hand are placed in canvas
  // units.
  const Vec2 point = SingleBehaviour::Of<UIManager>().RectCanvas().WorldToLocal(_position);
  switch (_tutorialStepId) {
    case TutorialManager::PICK_STEP:
      _rectMessage->SetAnchoredPosition(point + MESSAGE_ABOVE_POINT);
      _rectHand->SetAnchoredPosition(point);
      break;
    case TutorialManager::TARGET_STEP:
      _rectMessage->SetAnchoredPosition(LIST_MESSAGE);
      break;
    case TutorialManager::PINCH_STEP:
      _rectMessage->SetAnchoredPosition(ZOOM_MESSAGE);
      _rectHand->SetAnchoredPosition(ZOOM_HAND);
      break;
    case TutorialManager::BOOSTER_STEP:
      // For a button at (400, -700) the message goes to (50, -300) and the arrow to (350, -500).
      // Only the arrow's height follows the button; its x is fixed.
      _rectMessage->SetAnchoredPosition(point + MESSAGE_ABOVE_POINT - FIND_BUTTON_SHIFT);
      // The template stands the arrow on the list, which lies lower than the button.
      _rectArrow->GetNode().SetLocalPosition(Vec2(0, point.y + ARROW_ABOVE_BUTTON) + FIND_BUTTON_SHIFT);
      break;
    default:
      break;
  }
}

void ActivityTutorial::SetupTutorialHand() {
  const StepLook* look = LookOf(_tutorialStepId);
  const char* gesture = look ? look->gesture : nullptr;
  _hand->SetActive(gesture != nullptr);
  if (gesture) _hand->Player().Play(gesture);
}

// The arrow starts only now, after SetupPosition, because its tween is relative to where it
// stands.
void ActivityTutorial::DidEnter() {
  PlayArrowAnimation(_showArrow);
  AllowTap().Forget();
}

void ActivityTutorial::PlayArrowAnimation(bool isShown) {
  // The bounce loops forever, so an earlier one has to be killed, also when the new step has no
  // arrow. A full swing, 40 units down and back, takes 0.7 seconds.
  _arrowTweener.Kill();
  _rectArrow->SetActive(isShown);
  if (!isShown) return;
  _arrowTweener = DoAnchorPosY(*_rectArrow, ARROW_TRAVEL, ARROW_SECONDS)
                      .SetRelative()
                      .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

// Taps in the first 60 frames are ignored, so that the text is not dismissed unread. The hint to
// continue appears only where a tap closes the step.
Task<> ActivityTutorial::AllowTap() {
  co_await DelayFrame(READING_FRAMES, *this);
  _canTap = true;
  if (_tapToClose) DoFade(*_textContinue, 1, CONTINUE_FADE_SECONDS);
}

Task<> ActivityTutorial::OnPointerDown() {
  // The first valid tap uses up the permission, so a second one during the hiding cannot report
  // the step twice.
  if (!_tapToClose || !std::exchange(_canTap, false)) co_return;
  // Taken before the waits, so that it belongs to the level in which the tap was made. If that
  // level is cancelled during the delay, the step is not reported.
  const CancellationToken level = SingleBehaviour::Of<LevelManager>().LevelToken();
  co_await UIExtension::HideActivity(*this, false);
  co_await DelayFrame(REPORT_DELAY_FRAMES, level);
  GameMessenger::Publish<MessageType::TutorialCompletedStep>(_tutorialStepId);
}

}  // namespace magpie
