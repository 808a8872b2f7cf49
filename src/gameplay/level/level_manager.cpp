// The level's road: loading, states, collecting and leaving. The rest is in level_manager_services.cpp.
#include "gameplay/level/level_manager.h"

#include "engine/ui/navigation/screen_container.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/loading/game_loader.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/k_log.h"
#include "gameplay/modes/base_level_controller.h"
#include "gameplay/modes/level_controller_factory.h"
#include "gameplay/objects/level_object.h"
#include "player_state/saturating.h"
#include "player_state/tables/level_data.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

constexpr int CLOUD_FRAMES = 30;
constexpr int WIN_CHECK_FRAMES = 10;

bool IsOnSplashScreen() {
  const StackedView* screen = UIExtension::Screens().Top();
  return screen && screen->Key() == ConstantUI::SCREEN_SPLASH_ART;
}

}  // namespace

// Keeps _isLoading set for as long as the coroutine that owns it lives, across its awaits. The
// destructor clears the flag on every way out, early returns and exceptions included. PlayGame and
// GotoHome turn back while it is set, so their loads never overlap.
class LevelManager::LoadingScope {
public:
  explicit LoadingScope(LevelManager& manager) : _manager(manager) { _manager._isLoading = true; }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;
  ~LoadingScope() { _manager._isLoading = false; }

private:
  LevelManager& _manager;
};

void LevelManager::OnEnable() {
  using enum MessageType;
  OnDisable();
  _onApplicationFocus = GameMessenger::Scope<ApplicationFocus>().Subscribe([this](bool hasFocus) {
    // Stored even when ChangeState refuses the state, as it does during loading. BeginPlay reads
    // it later, so a level that finishes loading without focus starts paused.
    _hasFocus = hasFocus;
    ChangeState(hasFocus ? GameState::PLAY : GameState::PAUSE);
  });
  _onApplicationPause = GameMessenger::Scope<ApplicationPause>().Subscribe([this](bool isPaused) {
    _isApplicationPaused = isPaused;
    ChangeState(isPaused ? GameState::PAUSE : GameState::PLAY);
  });
  _onActiveBooster =
      GameMessenger::Scope<ActiveBooster>().Subscribe([this](BoosterType type) { OnActiveBooster(type); });
  _onDeactiveBooster = GameMessenger::Scope<DeactiveBooster>().Subscribe([this](BoosterType type) {
    if (_levelController) _levelController->OnDeactiveBooster(type);
  });
  _onFlyingItemReached = GameMessenger::Scope<FlyingItemReached>().Subscribe(
      [this](int objectId) { OnFlyingItemReached(objectId); });
  _onHasInternet = GameMessenger::Scope<OnHasInternet>().Subscribe([this] { _isWarningConnection = false; });
}

void LevelManager::OnDisable() {
  for (ISubscription* subscription : {&_onApplicationFocus, &_onApplicationPause, &_onActiveBooster,
                                      &_onDeactiveBooster, &_onFlyingItemReached, &_onHasInternet}) {
    *subscription = ISubscription();
  }
}

Task<> LevelManager::PlayGame(int levelId, int levelType) {
  if (_isLoading) co_return;
  const LoadingScope loading(*this);
  LeaveLevel();
  _levelTracker.emplace();
  ABLvlId = Singleton::Of<RemoteConfigManager>().GetABLevelId();
  LvlId = levelId;
  LvlInterval = 0;
  LvlType = levelType;

  // This local owner keeps the controller alive across the awaits below, whatever happens to the
  // member.
  const std::shared_ptr<BaseLevelController> controller =
      CreateLevelController(ABLvlId, LvlId, LvlType, *this);
  if (!controller) co_return;
  _levelController = controller;
  // Comes before the clouds and CleanLevel, so if it fails the scene on display has not been torn
  // down.
  if (!co_await controller->Initialize()) {
    controller->ShowComingSoon();
    // The splash screen has no button that would lead on.
    if (IsOnSplashScreen()) co_await ReturnHome();
    co_return;
  }

  MapId = controller->MapId;
  // C++ allows no co_await inside a catch block, so the outcome is carried out of it in a flag.
  bool hasLoaded = false;
  try {
    co_await LoadLevel();
    hasLoaded = true;
  } catch (const std::exception& error) {
    KLog::LogError(error.what());
  }
  if (!hasLoaded) {
    co_await ReturnHome();
    co_return;
  }

  _levelTracker->StartPlayGame();
  KLog::Log("[PLAY INFO] Ab level id: {0}", ABLvlId);
  KLog::Log("[PLAY INFO] Level type: {0}", LvlType);
  KLog::Log("[PLAY INFO] Level id: {0}", LvlId);
  KLog::Log("[PLAY INFO] Map id: {0}", MapId);
}

Task<> LevelManager::LoadLevel() {
  // The order matters here. The old scene is cleared only behind closed clouds, the time is read
  // before OnStartLevel and the countdown use it, and BeginPlay comes last, so the state stays
  // LOADING until the opening glide has had its frames.
  co_await TriggerCloseCloud();
  CleanLevel();
  co_await SetupTutorial();
  co_await SetupTime();
  const Task<> fog = RentFog();
  co_await WhenAll(fog, _levelController->LoadLevel());
  co_await TriggerOpenCloud();
  CameraFocus();
  co_await DelayFrame(BaseLevelController::OPENING_GLIDE_FRAMES);
  _levelController->OnStartLevel(GetTotalRequirementNumber(), LvlInterval);
  ShowTutorial();
  BeginPlay();
}

Task<> LevelManager::SetupTime() {
  const auto levels = co_await GameLoader::Load<LevelData>();
  const LevelData::LevelEntry* row = levels ? levels->GetLevel(LvlType, LvlId, ABLvlId) : nullptr;
  // Without a table or a matching row the level still loads, with an interval of 0.
  LvlInterval = row ? row->intervalTime : 0;
}

Task<> LevelManager::GotoHome() {
  if (_isLoading) co_return;
  const LoadingScope loading(*this);
  // Tracked first, because ReturnHome begins by putting the state back to LOADING.
  TrackLevel(LevelStatus::OUT);
  co_await ReturnHome();
}

// Takes no LoadingScope of its own, because PlayGame calls it while holding one. GotoHome would
// turn back at once in that place.
Task<> LevelManager::ReturnHome() {
  LeaveLevel();
  co_await TriggerCloseCloud();
  CleanLevel();
  try {
    co_await SingleBehaviour::Of<UIManager>().LoadScreenHomeMenu(LevelType::CLASSIC);
  } catch (const std::exception& error) {
    // The clouds open all the same, so that the player can try again.
    KLog::LogError(error.what());
  }
  co_await TriggerOpenCloud();
}

// Cancels what waits on the level's token, such as a CheckWin still counting its frames, which
// could otherwise judge the next level. Clearing the waiting countdown keeps the old level's time
// from starting one in the new level.
void LevelManager::LeaveLevel() {
  _level.Cancel();
  _isCountdownWaiting = false;
  ChangeState(GameState::LOADING);
}

void LevelManager::CleanLevel() {
  // Fog pieces belong to the pool but hang under the level root, so they go back before the
  // children are destroyed.
  ReturnFog();
  GetNode().DestroyChildren();
}

Task<> LevelManager::TriggerCloseCloud() {
  // Clouds that are still opening would take the new ones with them when they end.
  UIExtension::HideActivity();
  UIExtension::ShowActivity({ConstantUI::ACTIVITY_CLOUD_LOADING});
  co_await DelayFrame(CLOUD_FRAMES, LevelToken());
}

Task<> LevelManager::TriggerOpenCloud() {
  co_await DelayFrame(CLOUD_FRAMES, LevelToken());
  GameMessenger::Publish<MessageType::TriggerOpenCloud>(true);
}

// The gate for state changes. LOADING can be entered from any other state, the rest only from a
// running level, so a focus message cannot wake one that is loading or finished. Time running out
// with no target left is refused, which leaves the pending CheckWin to make it a win.
void LevelManager::ChangeState(GameState state) {
  if (state == _gameState) return;
  if (state != GameState::LOADING && !IsRunning()) return;
  if (state == GameState::TIMEUP && GetRemainTargetNumber() == 0) return;
  Enter(state);
}

void LevelManager::BeginPlay() {
  // Bypasses ChangeState, which would refuse to leave LOADING because the level is not running
  // yet. The pause that may follow goes through the gate, as the state is PLAY by then.
  Enter(GameState::PLAY);
  if (!_hasFocus || _isApplicationPaused) ChangeState(GameState::PAUSE);
}

void LevelManager::Enter(GameState state) {
  // Set before the messages go out: a SetTime made in answer to PauseLevelTime is accepted only if
  // the state is already PAUSE.
  _gameState = state;
  switch (state) {
    case GameState::LOADING:
      break;
    case GameState::PLAY:
      // Three types start a countdown on each entry, the others only if AddTime or SetTime left
      // one waiting. The exchange stands first, so the flag is cleared for the three types as
      // well.
      if (std::exchange(_isCountdownWaiting, false) || LvlType == LevelType::CLASSIC ||
          LvlType == LevelType::MATCH || LvlType == LevelType::EVENT_DAILY) {
        GameMessenger::Publish<MessageType::StartLevelTime>(LvlInterval);
      }
      break;
    case GameState::PAUSE:
      GameMessenger::Publish<MessageType::PauseLevelTime>(true);
      break;
    case GameState::TIMEUP:
      // Time added afterwards counts from zero: AddTime(30) then gives 30 seconds, not 30 on top
      // of the level's interval.
      LvlInterval = 0;
      _levelController->OnTimeUp();
      TrackLevel(LevelStatus::LOSE);
      break;
    case GameState::WIN:
      _isCountdownWaiting = false;
      if (LvlType == LevelType::CLASSIC) Singleton::Of<AppsFlyerManager>().SendCompleteMapEvent(LvlId);
      TrackLevel(LevelStatus::WIN);
      _levelController->OnCompleted();
      break;
  }
}

// Adds to what is left and resumes play: with 20 seconds handed over by the pause, 30 more give
// 50. In LOADING or WIN it does nothing.
void LevelManager::AddTime(int seconds) {
  // A running countdown hands over what it has left only when it is paused.
  ChangeState(GameState::PAUSE);
  if (_gameState != GameState::PAUSE && _gameState != GameState::TIMEUP) return;
  // No pause has marked a countdown as waiting here, and without the mark a type outside the three
  // timed ones would resume without it.
  if (_gameState == GameState::TIMEUP) _isCountdownWaiting = true;
  // A countdown that was started with the longest time there is stays at it.
  LvlInterval = SaturatingAdd(LvlInterval, seconds);
  BeginPlay();
}

void LevelManager::SetTime(int remainingSeconds) {
  if (_gameState != GameState::PAUSE) return;
  LvlInterval = remainingSeconds;
  _isCountdownWaiting = true;
}

void LevelManager::CollectObject(LevelObject& object) {
  // The controller is asked only while the level runs, so a late tap fails without changing its
  // counts.
  if (IsRunning() && _levelController->CollectObject(object)) {
    object.OnCollectSuccess();
    TrackCollectItem(object);
  } else {
    object.OnCollectFailed();
  }
}

// Asks neither the state nor the controller, so the caller must already have settled that the pair
// counts.
void LevelManager::CollectMatchedObjects(LevelObject& first, LevelObject& second) {
  first.OnCollectSuccess();
  second.OnCollectSuccess();
  TrackCollectItem(first);
  TrackCollectItem(second);
}

void LevelManager::OnFlyingItemReached(int /*objectId*/) {
  if (_levelController) CheckWin().Forget();
}

Task<> LevelManager::CheckWin() {
  // Items that land close together each start a check. The first to find no target left enters
  // WIN, and ChangeState ignores the others because the state is already the same.
  co_await DelayFrame(WIN_CHECK_FRAMES, LevelToken());
  if (GetRemainTargetNumber() == 0) ChangeState(GameState::WIN);
}

bool LevelManager::HasNextArea() const {
  // The controller is reached only in WIN, a state that needs a level, so the pointer is set by
  // then.
  return _gameState == GameState::WIN && _levelController->HasNextArea();
}

void LevelManager::OpenNextArea() {
  if (HasNextArea()) _levelController->OpenNextArea();
}

void LevelManager::OnActiveBooster(BoosterType boosterType) {
  // Tested separately, since a booster message may come before any level, and PlayGame creates the
  // tracker ahead of the controller.
  if (_levelController) _levelController->OnActiveBooster(boosterType);
  if (_levelTracker) _levelTracker->TrackBoosterNumber(boosterType);
}

}  // namespace magpie
