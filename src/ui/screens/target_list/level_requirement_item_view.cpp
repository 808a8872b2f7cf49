/*
 * Shows one row of the target list and keeps it current through messages. SetData stores the row
 * and lays the cell out, either finished or hidden until PlayAnimation pops it in. The count is
 * never tallied here: when a flying item of the row's object lands, the cell asks the level
 * manager anew. Bubbles of different cells shut one another through OpenTargetObjectInfo, and a
 * few flags keep presses, the timer and those messages from disturbing a bubble that is still
 * moving.
 */
#include "ui/screens/target_list/level_requirement_item_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/animation/animator.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/messaging/game_messenger.h"
#include "gameplay/level/level_manager.h"
#include "ui/screens/flights/target_flying_item.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

constexpr Vec2 ICON_VIEW_PORT{90, 90};
constexpr int FRAMES_BEFORE_SORTING = 15;

constexpr float POP_SCALE = 1.1f;
constexpr float POP_SECONDS = 0.2f;
constexpr float SETTLE_SECONDS = 0.1f;
constexpr Vec2 COUNTER_START{0, -50};
constexpr float COUNTER_SECONDS = 0.2f;

constexpr float BUBBLE_SECONDS = 0.15f;
constexpr auto BUBBLE_STAY = 3s;
constexpr float BUBBLE_MARGIN = 8;

}  // namespace

void LevelRequirementItemView::SetData(const RequirementData& data, Handle<LevelManager> levelManager,
                                       bool playedAnimation) {
  // OnEnable does nothing while this is false. Before the first row there is no level manager to
  // count with.
  _isSetup = false;
  _data = data;
  _levelManager = std::move(levelManager);
  SetupUI(playedAnimation);
  _isSetup = true;
}

Task<> LevelRequirementItemView::PlayAnimation() {
  // Cleared before the first wait, because the scroller looks for a waiting cell again a few
  // frames later and would otherwise pick this one twice.
  _isWaitingForAnimation = false;
  _rectInfo->SetAnchoredPosition(COUNTER_START);
  // The icon grows for 0.2 seconds and settles for 0.1; then the counter rises 50 units and fades
  // in at the same time for 0.2, half a second in all.
  _entry = Tween::Sequence()
               .Append(DoScale(*_rectIcon, POP_SCALE, POP_SECONDS).SetEase(Ease::OutSine))
               .Append(DoScale(*_rectIcon, 1, SETTLE_SECONDS))
               .Append(DoAnchorPosY(*_rectInfo, 0, COUNTER_SECONDS))
               .Join(DoFade(*_cgInfo, 1, COUNTER_SECONDS));
  co_await _entry;
  _animator->SetEnabled(true);
  InitListener();
  // An early find may have landed while the cell was not listening.
  SetupProgress();
}

void LevelRequirementItemView::OnCreated() {
  _btnSelect = Find<Button>("btnSelect");
  _frameInfo = Find("frameInfo");
  _bubble = Find<RectTransform>("bubble");
  _iconDone = Find("iconDone");
  _imgIcon = Find<Image>("imgIcon");
  _counter = Find("counter");
  _textProgress = Find<Text>("textProgress");
  _textInfo = Find<Text>("textInfo");
  _targetFlyingItem = Find<magpie::TargetFlyingItem>("targetFlyingItem");
  _animator = &GetNode().RequireComponent<Animator>();
  _rectIcon = Find("rectIcon");
  _rectInfo = Find<RectTransform>("rectInfo");
  _cgInfo = Find<CanvasGroup>("rectInfo");
}

void LevelRequirementItemView::OnEnable() {
  if (!_isSetup) return;
  // Finds that landed while the cell was disabled did not reach it, since OnDisable drops the
  // subscriptions.
  SetupProgress();
  InitListener();
}

void LevelRequirementItemView::OnDisable() {
  Dispose();
  ResetInfo();
}

void LevelRequirementItemView::SetupUI(bool playedAnimation) {
  SetupProgress();
  _textInfo->Bind([objectId = _data.ObjectId] { return LocalizationUtils::GetObjectName(objectId); });
  SetupIcon().Forget();

  // The old entry must stop before the values below are set, or it would go on scaling and fading
  // the new row.
  _entry.Kill();
  _isWaitingForAnimation = !playedAnimation;
  _animator->SetEnabled(playedAnimation);
  _rectIcon->SetLocalScale(playedAnimation ? 1.0f : 0.0f);
  _rectInfo->SetAnchoredPosition(Vec2(0));
  _cgInfo->SetAlpha(playedAnimation ? 1 : 0);
  // An inactive cell gets its subscriptions later, from OnEnable. Those of the last row are
  // dropped in either branch, as InitListener disposes first.
  if (playedAnimation && IsActiveAndEnabled()) {
    InitListener();
  } else {
    Dispose();
  }
}

Task<> LevelRequirementItemView::SetupIcon() {
  // Kept across the wait: if the cell passes from object 7 to object 9 while the sprite of 7 is
  // loading, the late sprite is dropped.
  const int objectId = _data.ObjectId;
  const Sprite* sprite = co_await SpriteUtils::GetObjectSprite(objectId);
  if (objectId == _data.ObjectId) UIExtension::FitViewPort(*_imgIcon, sprite, ICON_VIEW_PORT);
}

void LevelRequirementItemView::SetupProgress() {
  // With 5 wanted and 2 remaining the text reads 3/5. FromRemaining limits both ends, so 7
  // remaining gives 0/5 and a negative count gives 5/5, which is done.
  const int remaining = _levelManager->GetRemainObjectNumber(_data.ObjectId);
  SetupDone(RequirementData::FromRemaining(_data.ObjectId, _data.TargetNumber, remaining).ProgressNumber);
}

void LevelRequirementItemView::SetupDone(int progress) {
  _isDone = progress == _data.TargetNumber;
  _textProgress->SetText(fmt::format("{}/{}", progress, _data.TargetNumber));
  _counter->SetActive(!_isDone);
  _iconDone->SetActive(_isDone);
}

void LevelRequirementItemView::InitListener() {
  Dispose();
  _onOpenTargetInfo =
      GameMessenger::Scope<MessageType::OpenTargetObjectInfo>().Subscribe([this](int id) { CloseInfo(id); });
  _onFlyingItemReached = GameMessenger::Scope<MessageType::FlyingItemReached>().Subscribe(
      [this](int objectId) { return UpdateProgress(objectId); });
  UIExtension::AddListener(_btnSelect, [this] { OnSelect().Forget(); });
}

void LevelRequirementItemView::Dispose() {
  _onOpenTargetInfo.Dispose();
  _onFlyingItemReached.Dispose();
}

Task<> LevelRequirementItemView::UpdateProgress(int objectId) {
  if (objectId != _data.ObjectId) co_return;
  SetupProgress();
  if (!_isDone) co_return;
  // Leaves the done mark where it is for 15 frames before asking for a reload, since finished rows
  // sort behind the unfinished ones.
  co_await DelayFrame(FRAMES_BEFORE_SORTING, *this);
  GameMessenger::Publish<MessageType::ReloadRequirementList>(true);
}

Task<> LevelRequirementItemView::OnSelect() {
  if (_isBlockSelect) co_return;
  if (_isInfoShowing) {
    co_await OnDeselect();
    co_return;
  }
  _isBlockSelect = true;
  _isCloseRequested = false;
  // Other listening cells close their bubbles on this; the cell itself passes over its own id in
  // CloseInfo.
  GameMessenger::Publish<MessageType::OpenTargetObjectInfo>(_data.ObjectId);
  _frameInfo->SetActive(true);
  KeepInfoOnScreen();
  co_await DoScale(*_frameInfo, 1, BUBBLE_SECONDS);
  Invoke(BUBBLE_STAY, [this] { OnDeselect().Forget(); });
  _isInfoShowing = true;
  _isBlockSelect = false;
  if (std::exchange(_isCloseRequested, false)) co_await OnDeselect();
}

Task<> LevelRequirementItemView::OnDeselect() {
  // The first caller takes the flag, so a press, the timer and a message that come together close
  // the bubble only once.
  if (!std::exchange(_isInfoShowing, false)) co_return;
  _isBlockSelect = true;
  CancelInvoke();
  co_await DoScale(*_frameInfo, 0, BUBBLE_SECONDS);
  ResetInfo();
}

void LevelRequirementItemView::CloseInfo(int id) {
  // Every other id closes the bubble, also the -1 that the scroller sends when a drag begins. A
  // request noted while the bubble is already closing is cleared by ResetInfo.
  if (id == _data.ObjectId) return;
  // A bubble that is still opening closes as soon as it is open.
  if (_isBlockSelect && !_isInfoShowing) _isCloseRequested = true;
  OnDeselect().Forget();
}

// The tail stays over the cell; the bubble moves aside.
void LevelRequirementItemView::KeepInfoOnScreen() const {
  const RectTransform& canvas = SingleBehaviour::Of<UIManager>().RectCanvas();
  const float x = canvas.WorldToLocal(_frameInfo->Position()).x;
  // On a canvas 1080 wide a bubble of 400 may move 332 from the centre: a cell at 450 shifts it by
  // -118, a cell at 100 not at all. The bubble must be at least 16 narrower than the canvas,
  // because std::clamp needs its lower bound not to exceed the upper.
  const float reach = (canvas.Size().x - _bubble->Size().x) / 2 - BUBBLE_MARGIN;
  _bubble->SetAnchoredX(std::clamp(x, -reach, reach) - x);
}

// Brings the bubble to its closed state from wherever it is, both after the closing tween and at
// once when the cell is disabled halfway.
void LevelRequirementItemView::ResetInfo() {
  CancelInvoke();
  Tween::KillAll(*_frameInfo);
  _frameInfo->SetLocalScale(0);
  _frameInfo->SetActive(false);
  _isInfoShowing = false;
  _isBlockSelect = false;
  _isCloseRequested = false;
}

}  // namespace magpie
