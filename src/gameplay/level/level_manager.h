// Runs one level at a time: it picks the mode's controller, loads the level behind the clouds, owns the
// level's state, passes taps on to the controller, sees the win, and leads back home. Its node is the level
// root, under which the background, the targets and the fogs stand. It also checks once a minute that the
// device is online.
//
//   LOADING -> PLAY <-> PAUSE,  either -> TIMEUP -> PLAY (with more time),  either -> WIN -> PLAY (next
//   stage)
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/constants/booster_type.h"
#include "foundation/messaging/subscription.h"
#include "foundation/tick/update_time.h"
#include "gameplay/level/game_state.h"
#include "gameplay/level/level_fogs.h"
#include "player_state/progress/level_object_requirement_data.h"
#include "services/analytics/level_tracker.h"

namespace magpie {

class BaseLevelController;
class LevelObject;
class TutorialManager;

class LevelManager : public Component, public IUpdateTime {
public:
  // The zoom at which a level, or an area of it, is first shown.
  static constexpr float GLIDE_ZOOM = 12;

  // Both do nothing while IsLoading. A level that cannot be initialised is answered with a toast; one that
  // breaks while it loads, with the home screen.
  Task<> PlayGame(int levelId, int levelType);
  Task<> GotoHome();
  // True while a PlayGame or a GotoHome runs. Ask before taking a price for a level.
  bool IsLoading() const { return _isLoading; }
  // Is cancelled when the player leaves the level, for home or another one. Work begun for a level waits with
  // it.
  CancellationToken LevelToken() const { return _level.Token(); }

  GameState State() const { return _gameState; }
  // Asks for a state, and is ignored where that makes no sense: PLAY only ends a pause; PAUSE, TIMEUP and WIN
  // only come to a level in play or paused; and time does not run out once every target is found.
  void ChangeState(GameState state);
  // Starts play after a load or a won stage; paused, if the player is away.
  void BeginPlay();
  // Adds to what is left of the countdown, which is nothing at time-up, and goes on with it.
  void AddTime(int seconds);
  // How a running countdown answers PauseLevelTime. It gets these seconds back by StartLevelTime when play
  // goes on. Ignored outside a pause.
  void SetTime(int remainingSeconds);

  // One attempt, which the object hears the end of. Only a level in play or paused accepts any.
  void CollectObject(LevelObject& object);
  void CollectMatchedObjects(LevelObject& first, LevelObject& second);
  // Starts the check for the win.
  void OnFlyingItemReached(int objectId);
  // After a win: whether the level goes on in another area, and going there.
  bool HasNextArea() const;
  void OpenNextArea();

  void SetLevelIdFromEventDaily(int levelId);
  void SetAreaId(int areaId) { AreaId = areaId; }
  void TrackOpenArea(int areaId, bool updateTracking);
  void TrackLevel(int levelStatus);
  void TrackCollectItem(const LevelObject& object);
  // How analytics knows the place of a button press: "<level>_<area>" in the story, else "<mode>_<level>".
  std::string GetButtonTrackingId() const;

  // Empties the level root.
  void CleanLevel();
  // The closing clouds take the place of any other overlay.
  Task<> TriggerCloseCloud();
  Task<> TriggerOpenCloud();

  Task<> RentFog();
  void DeactiveFog(int areaId) { _fogs.Deactive(areaId); }
  void DeactiveFogImmediate(int areaId) { _fogs.DeactiveImmediate(areaId); }
  void ReturnFog() { _fogs.Return(); }

  // From the widest zoom to the middle of the open areas.
  void CameraFocus();
  void FocusCameraToTarget(Vec2 position);
  // Glides there, then lifts the area's fog.
  void FocusCameraToArea(int areaId);

  // Nothing happens for a player who owns remove-ads.
  void ShowInterstitialAds(const std::string& placement);
  void StartCheckOnline();
  Task<> UpdateAtFixedInterval() override;

  bool IsAvailableTutorial() const;
  // Puts the tutorial under the level root, in the level that has it. Without its template the level is
  // played untaught.
  Task<> SetupTutorial();
  void ShowTutorial();
  // Null unless the tutorial lives under the level root.
  magpie::TutorialManager* TutorialManager() const;
  bool IsTutorialShowing() const;

  // Null before the first level. The queries below answer nothing, 0 or an empty text then.
  BaseLevelController* Controller() const { return _levelController.get(); }
  std::optional<std::vector<LevelObjectRequirementData>> GetRequirementData() const;
  int GetTotalRequirementNumber() const;
  int GetRemainTargetNumber() const;
  int GetFoundTargetNumber() const { return GetTotalRequirementNumber() - GetRemainTargetNumber(); }
  int GetRemainObjectNumber(int objectId) const;
  std::string GetProgressTargetText(int objectId) const;
  std::vector<Handle<LevelObject>> GetAllObjectsInBound() const;
  Handle<LevelObject> GetRandomObjectInBound() const;
  Vec2 GetCenterOfAreaBounder(int areaId) const;
  bool HasArea(int areaId) const;

  // In the daily event, that of the stage being played.
  int LvlId = 0;
  int ABLvlId = 0;
  int LvlType = 0;
  int MapId = 0;
  int AreaId = 0;
  // The seconds of the level's clock: the table's, then what a pause has left, plus any bonus.
  int LvlInterval = 0;

private:
  class LoadingScope;

  void OnEnable() override;
  void OnDisable() override;

  void LeaveLevel();
  Task<> LoadLevel();
  Task<> SetupTime();
  Task<> ReturnHome();
  bool IsRunning() const { return _gameState == GameState::PLAY || _gameState == GameState::PAUSE; }
  void Enter(GameState state);
  Task<> CheckWin();
  Task<> GlideToArea(int areaId);
  void OnActiveBooster(BoosterType boosterType);

  GameState _gameState = GameState::LOADING;
  bool _isLoading = false;
  bool _isCountdownWaiting = false;
  bool _hasFocus = true;
  bool _isApplicationPaused = false;
  CancellationSource _level;
  std::shared_ptr<BaseLevelController> _levelController;
  std::optional<LevelTracker> _levelTracker;
  LevelFogs _fogs;
  Handle<magpie::TutorialManager> _tutorialManager;

  std::optional<DateTime> _lastCheckOnlineTime;
  bool _isWarningConnection = false;

  ISubscription _onApplicationFocus;
  ISubscription _onApplicationPause;
  ISubscription _onActiveBooster;
  ISubscription _onDeactiveBooster;
  ISubscription _onFlyingItemReached;
  ISubscription _onHasInternet;
};

}  // namespace magpie
