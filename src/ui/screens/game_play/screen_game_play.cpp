// The screen's set-up, buttons, progress and flights. The rest is in screen_game_play_time.cpp.
#include "ui/screens/game_play/screen_game_play.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/level_extension.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/modes/level_classic_controller.h"
#include "player_state/progress/player_progress_data.h"
#include "services/analytics/button_name.h"
#include "services/analytics/firebase_tracker.h"
#include "ui/screens/boosters/booster_manager.h"
#include "ui/screens/flights/flying_item.h"
#include "ui/screens/flights/target_flying_item.h"
#include "ui/screens/game_play/gameplay_frames.h"
#include "ui/screens/game_play/views/gameplay_progress_view.h"
#include "ui/screens/game_play/views/gameplay_stage_view.h"
#include "ui/screens/game_play/views/gameplay_star_view.h"
#include "ui/screens/game_play/views/gameplay_time_view.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"
#include "ui/screens/target_list/level_requirement_scroller.h"

namespace magpie {
namespace {

// The number of marks the stage row gets for every type but the daily event. Only EVENT_ZEREVE
// shows them; for the other types the row is hidden.
constexpr int WEEKLY_STAGES = 4;

// The number after the slash in the counter. In a classic level it is the threshold of the stage
// that the finds so far have reached, so it can change as the player goes on; elsewhere it is the
// level's whole target count.
int GetRequirementNumber(int levelType, int found, int total) {
  if (levelType != LevelType::CLASSIC) return total;
  return LevelClassicController::AREA_THRESHOLDS.at(
      static_cast<size_t>(LevelClassicController::GetStage(found)));
}

}  // namespace

// Both progress views, both lists and both time views are looked up here, whatever the level type.
// SetupMode then chooses the one of each pair that the rest of the screen addresses through the
// _current pointers.
void ScreenGamePlay::OnCreated() {
  _btnHome = Find<Button>("btnHome");
  _btnShop = Find<Button>("btnShop");
  _btnMenu = Find<Button>("btnMenu");
  _btnCollapse = Find<Button>("btnCollapse");
  _frames = &GetNode().RequireComponent<GameplayFrames>();
  _txtLevelName = Find<Text>("txtLevelName");
  _txtGoal = Find<Text>("txtGoal");
  _boosterManager = Find<BoosterManager>("boosterManager");
  _targetFlyingItemBackup = Find<TargetFlyingItem>("targetFlyingItemBackup");
  _newArea = Find("newArea");
  _starView = Find<GameplayStarView>("starView");
  _stageView = Find<GameplayStageView>("stageView");
  _largeTimeView = Find<GameplayTimeView>("largeTimeView");
  _smallTimeView = Find<GameplayTimeView>("smallTimeView");
  _horizontalProgress = Find<GameplayProgressView>("horizontalProgress");
  _circleProgress = Find<GameplayProgressView>("circleProgress");
  _fullRequirementScroller = Find<LevelRequirementScroller>("fullRequirementScroller");
  _leftRequirementScroller = Find<LevelRequirementScroller>("leftRequirementScroller");
}

// The order matters: SetupMode sets the _current pointers that SetupUI uses, and the listeners
// come last, so that no message finds a view that has not been chosen yet.
Task<> ScreenGamePlay::Initialize(ViewArgs args) {
  _progressData = args.GetOr<std::shared_ptr<PlayerProgressData>>(0, nullptr);
  _levelManager = SingleBehaviour::Of<LevelManager>();
  _levelId = _levelManager->LvlId;
  _mapId = _levelManager->MapId;
  _levelType = _levelManager->LvlType;
  SetupMode();
  SetupUI();
  SetupListener();
  return {};
}

void ScreenGamePlay::DidPushEnter() {
  SingleBehaviour::Of<AudioManager>().PlayMusic(ConstantAudio::MUSIC_GAME_PLAY);
}

Task<> ScreenGamePlay::WillPopExit() {
  _boosterManager->StopAnimation();
  return {};
}

// RegisterTime hands this screen itself to the tick service, so it is taken back here even when
// the level's clock is still running.
void ScreenGamePlay::OnDisable() {
  _subscriptions.clear();
  UnregisterTime();
}

// Sorts the level types into layouts. The daily event gets the small clock, stars and stage marks;
// EVENT_ZEREVE the stage marks alone; bonus and challenge levels the large clock. Types without a
// target list show the goal text in its place.
void ScreenGamePlay::SetupMode() {
  const bool isDaily = _levelType == LevelType::EVENT_DAILY;
  const bool hasList = !LevelExtension::IsIgnoreRequirementItemType(_levelType);
  const bool hasCountdown = _levelType == LevelType::BONUS_COIN || LevelType::IsChallenge(_levelType);

  _horizontalProgress->SetActive(false);
  _circleProgress->SetActive(true);
  _currentProgress = _circleProgress;

  _fullRequirementScroller->SetActive(false);
  _leftRequirementScroller->SetActive(hasList);
  _currentScroller = _leftRequirementScroller;
  _txtGoal->SetActive(!hasList);

  _largeTimeView->SetActive(hasCountdown);
  _smallTimeView->SetActive(isDaily);
  // This is never left null. A level without a clock, such as a classic one, gets the hidden small
  // view, because SetupTime writes a time for every type.
  _currentTimeView = hasCountdown ? _largeTimeView : _smallTimeView;

  _newArea->SetActive(_levelType == LevelType::CLASSIC);
  _starView->SetActive(isDaily);
  _stageView->SetActive(isDaily || _levelType == LevelType::EVENT_ZEREVE);
  // Setup puts out all the marks, so it has to run before UpdateUI lights any. The daily event's
  // marks are lit later, by StartDailyTime.
  _stageView->Setup(isDaily ? LevelExtension::MAX_EVENT_DAILY_STAGE : WEEKLY_STAGES);
  if (_levelType == LevelType::EVENT_ZEREVE) _stageView->UpdateUI(_levelManager->AreaId);
}

void ScreenGamePlay::SetupUI() {
  _boosterManager->Initialize(_levelType);
  // Not awaited: the rest of the set-up goes on while the list is being prepared.
  _currentScroller->Initialize(_levelType).Forget();
  // The weekly event's many levels take turns on a few maps, and have no names of their own.
  const bool isNamedAfterMap = _levelType == LevelType::CLASSIC || _levelType == LevelType::EVENT_ZEREVE;
  // Id and type are captured by value, so this text does not depend on the screen's fields; the
  // goal's function below reads them through this.
  _txtLevelName->Bind([id = isNamedAfterMap ? _mapId : _levelId, type = _levelType] {
    return LocalizationUtils::GetLevelName(id, type);
  });
  if (_txtGoal->GetNode().IsActiveSelf())
    _txtGoal->Bind([this] { return LocalizationUtils::GetModeDescription(_levelType); });
  SetupTime();

  // Counts first, since ProgressText only formats the stored numbers. The fill starts empty and
  // rises in PlayAnimationFirstOpen.
  CountProgress();
  _currentProgress->SetupAnimation(ProgressText());
  _frames->SetupFirstOpen();
}

// The collapse button is missing on purpose: PlayAnimationFirstOpen connects it once the opening
// is over.
void ScreenGamePlay::SetupListener() {
  UIExtension::AddListener(_btnHome, [this] { OnClickHome(); });
  UIExtension::AddListener(_btnShop, [this] { OnClickShop(); });
  UIExtension::AddListener(_btnMenu, [this] { OnClickMenu(); });
  InitSubscriptions();
}

// Keeps each subscription in _subscriptions, which OnDisable clears. A handler may return nothing
// or a Task, as those for flights and the opening do.
template <MessageType Kind, class Handler>
void ScreenGamePlay::Listen(Handler handler) {
  _subscriptions.push_back(GameMessenger::Scope<Kind>().Subscribe(std::move(handler)));
}

void ScreenGamePlay::InitSubscriptions() {
  Listen<MessageType::CollectTargetObject>([this] { UpdateProgress(); });
  // The ids are passed on by value: ShowFlyingItem is a coroutine and goes on after its first
  // wait, when the message may be gone.
  Listen<MessageType::ShowFlyingItemFromWorld>(
      [this](const FlyingItemMessage& found) { return ShowFlyingItem(found.ObjectId, found.SceneObject); });
  // The moment a flight lands is also when an interstitial that has become due is shown.
  Listen<MessageType::FlyingItemReached>([this] { OnFlyingItemReached(); });
  Listen<MessageType::StartLevelTime>([this](int interval) { StartLevelTime(interval); });
  // Only true has an effect. A paused countdown goes on when StartLevelTime arrives with the
  // interval that was left.
  Listen<MessageType::PauseLevelTime>([this](bool isPaused) { PauseLevelTime(isPaused); });
  Listen<MessageType::TutorialEnableInteraction>([this](bool isOn) { EnableInteractionFromTutorial(isOn); });
  Listen<MessageType::TutorialHighlightUI>([this](bool isOn) { _frames->HighlightAnchorBottom(isOn); });
  Listen<MessageType::ReloadLevelRequirement>(
      [this](const std::shared_ptr<PlayerProgressData>& progress) { ReloadLevelRequirement(progress); });
  Listen<MessageType::OnInterstitialShowSuccess>([this] { _pacing.OnShowAdsSuccess(); });
  // The pacing also hears of a failure from ShowActivityAds, when no interstitial is ready.
  Listen<MessageType::OnInterstitialShowFailed>([this] { _pacing.OnShowAdsFailed(); });
  Listen<MessageType::OnInterstitialHide>([this] { _pacing.OnHideAds(); });
  Listen<MessageType::LoadingCloudOpened>([this] { return PlayAnimationFirstOpen(); });
  Listen<MessageType::ReloadRequirementList>([this] { ReloadRequirements(); });
  Listen<MessageType::RewardAdsClaimed>([this] { _pacing.OnRewardedAdClaimed(); });
}

Task<> ScreenGamePlay::PlayAnimationFirstOpen() {
  co_await _frames->PlayAnimationFirstOpen();
  co_await _currentScroller->PlayAnimation();
  // Worked out only now, since the player may have found something meanwhile.
  co_await _currentProgress->PlayAnimationProgress(ProgressFill());
  // Connected last, so that a tap cannot collapse the frames while the opening animations still
  // move them.
  UIExtension::AddListener(_btnCollapse, [this] { OnClickCollapse().Forget(); });
}

void ScreenGamePlay::OnClickHome() {
  FirebaseTracker::LogButton(GetCategoryTracking(), ButtonName::HOME);
  // A classic level is left at once; any other type asks the player first, through the warning
  // dialog.
  if (_levelType == LevelType::CLASSIC) {
    _levelManager->GotoHome().Forget();
  } else {
    UIExtension::OpenModal({ConstantUI::MODAL_BACK_HOME_WARNING}).Forget();
  }
}

void ScreenGamePlay::OnClickShop() {
  UIExtension::OpenModal({ConstantUI::MODAL_SHOP}).Forget();
  FirebaseTracker::LogButton(GetCategoryTracking(), ButtonName::SHOPPING_CART,
                             _levelManager->GetButtonTrackingId());
}

void ScreenGamePlay::OnClickMenu() {
  FirebaseTracker::LogButton(GetCategoryTracking(), ButtonName::MORE);
  UIExtension::OpenModal({ConstantUI::MODAL_SETTING}).Forget();
}

Task<> ScreenGamePlay::OnClickCollapse() {
  // A hidden list has not heard of the landings.
  if (co_await _frames->ToggleCollapse()) ReloadRequirements();
}

// The event test comes first and so wins over the challenge test; whatever is neither counts as
// ordinary game play.
const char* ScreenGamePlay::GetCategoryTracking() const {
  if (LevelType::IsEvent(_levelType)) return ButtonName::CATEGORY_EVENT;
  if (LevelType::IsChallenge(_levelType)) return ButtonName::CATEGORY_CHALLENGE;
  return ButtonName::CATEGORY_GAME_PLAY;
}

void ScreenGamePlay::EnableInteractionFromTutorial(bool isEnabled) {
  GetCanvasGroup().SetInteractable(isEnabled);
  GetCanvasGroup().SetBlocksRaycasts(isEnabled);
  // Only switching off reaches the boosters; switching interaction on again does not bring back
  // what this call ended.
  if (!isEnabled) _boosterManager->DeactiveFromTutorial();
}

// With 50 targets of which 38 remain, 12 are found, and outside classic levels the counter reads
// 12/50. Without progress data both counts are 0, though a classic level still shows the threshold
// for 0 finds.
void ScreenGamePlay::CountProgress() {
  const int total = _progressData ? _progressData->GetTotalTargetNumber() : 0;
  _progressNumber = _progressData ? total - _progressData->RemainTargetNumber() : 0;
  _requirementNumber = GetRequirementNumber(_levelType, _progressNumber, total);
}

// 12 of 50 gives 0.24; without the casts the integer division would give 0. A requirement of 0, as
// when there is no progress data, yields an empty fill rather than a division by zero.
float ScreenGamePlay::ProgressFill() const {
  if (_requirementNumber <= 0) return 0;
  return static_cast<float>(_progressNumber) / static_cast<float>(_requirementNumber);
}

std::string ScreenGamePlay::ProgressText() const {
  return fmt::format("{}/{}", _progressNumber, _requirementNumber);
}

// UpdateUI ends a fill animation that is under way, so a find during the opening sets the new
// value at once and lets PlayAnimationFirstOpen go on.
void ScreenGamePlay::UpdateProgress() {
  CountProgress();
  _currentProgress->UpdateUI(ProgressFill(), ProgressText());
}

void ScreenGamePlay::ReloadRequirements() {
  _currentScroller->ReloadData();
}

// Moves EVENT_ZEREVE on to another set of targets without a new screen; other types ignore the
// message. The new progress is stored before UpdateProgress, which counts from it, and the area is
// read afresh from the level manager.
void ScreenGamePlay::ReloadLevelRequirement(std::shared_ptr<PlayerProgressData> progress) {
  if (_levelType != LevelType::EVENT_ZEREVE) return;
  _progressData = std::move(progress);
  _currentScroller->Initialize(_levelType).Forget();
  _stageView->UpdateUI(_levelManager->AreaId);
  UpdateProgress();
}

Task<> ScreenGamePlay::ShowFlyingItem(int objectId, Handle<Node> sceneObject) {
  auto& uiManager = SingleBehaviour::Of<UIManager>();
  const Handle<FlyingItem> icon =
      co_await uiManager.ScaleItemFromWorldSpace(objectId, sceneObject, [sceneObject] {
        // The scene object may have been destroyed by the time this runs, hence the test of the
        // handle.
        if (sceneObject) sceneObject->SetActive(false);
      });
  // Nothing may cancel this wait: only the flight gives the icon back to its pool.
  const Handle<TargetFlyingItem> target = co_await GetTargetItem(objectId);
  // The flight is started, not awaited, so this task ends while the icon is still on its way.
  uiManager.FlyingItemFromWorldSpace(objectId, icon, target);
}

// An object for which the list gives no slot flies to the backup target, so the icon still has a
// place to land.
Task<Handle<TargetFlyingItem>> ScreenGamePlay::GetTargetItem(int objectId) {
  const Handle<TargetFlyingItem> slot = co_await _currentScroller->GetTargetFlyingItem(objectId);
  co_return slot ? slot : Handle<TargetFlyingItem>(_targetFlyingItemBackup);
}

}  // namespace magpie
