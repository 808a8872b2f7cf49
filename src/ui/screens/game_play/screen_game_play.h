// The screen over a level: its name, the progress, the target list, the boosters, the clock and the buttons.
// Each level, and each stage of the daily event, gets a fresh one. It runs the level's clock and ends the
// level when that is up, paces the interstitials, and sends found objects flying into the list.
//
// Argument: the level's progress, as a std::shared_ptr<PlayerProgressData>. Without it the counter is 0.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/navigation/screen.h"
#include "foundation/messaging/message_type.h"
#include "foundation/messaging/subscription.h"
#include "foundation/tick/update_time.h"
#include "ui/screens/game_play/interstitial_pacing.h"
#include "ui/screens/game_play/level_clock.h"

namespace magpie {

class BoosterManager;
class Button;
class GameplayFrames;
class GameplayProgressView;
class GameplayStageView;
class GameplayStarView;
class GameplayTimeView;
class LevelManager;
class LevelRequirementScroller;
class PlayerProgressData;
class TargetFlyingItem;
class Text;

class ScreenGamePlay final : public Screen, public IUpdateTime {
public:
  Task<> UpdateAtFixedInterval() override;

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  void DidPushEnter() override;
  Task<> WillPopExit() override;
  void OnDisable() override;

  void SetupMode();
  void SetupUI();
  void SetupListener();
  void InitSubscriptions();
  template <MessageType Kind, class Handler>
  void Listen(Handler handler);
  Task<> PlayAnimationFirstOpen();

  void OnClickHome();
  void OnClickShop();
  void OnClickMenu();
  Task<> OnClickCollapse();
  const char* GetCategoryTracking() const;
  void EnableInteractionFromTutorial(bool isEnabled);

  void CountProgress();
  float ProgressFill() const;
  std::string ProgressText() const;
  void UpdateProgress();
  void ReloadRequirements();
  void ReloadLevelRequirement(std::shared_ptr<PlayerProgressData> progress);
  Task<> ShowFlyingItem(int objectId, Handle<Node> sceneObject);
  Task<Handle<TargetFlyingItem>> GetTargetItem(int objectId);

  // What follows the time is in screen_game_play_time.cpp.
  void SetupTime();
  void StartLevelTime(int interval);
  void StartDailyTime();
  void StartCountdown(int interval);
  void PauseLevelTime(bool isPaused);
  void UpdateTimeLevel();
  void StopLevelTime();
  void ShowTime(std::int64_t seconds);
  void RegisterTime();
  void UnregisterTime();
  void OnFlyingItemReached();
  void ShowActivityAds();

  Button* _btnHome = nullptr;
  Button* _btnShop = nullptr;
  Button* _btnMenu = nullptr;
  Button* _btnCollapse = nullptr;
  GameplayFrames* _frames = nullptr;
  Text* _txtLevelName = nullptr;
  // Says what to look for, in the place of the list.
  Text* _txtGoal = nullptr;
  BoosterManager* _boosterManager = nullptr;
  TargetFlyingItem* _targetFlyingItemBackup = nullptr;
  Node* _newArea = nullptr;
  GameplayStarView* _starView = nullptr;
  GameplayStageView* _stageView = nullptr;
  GameplayTimeView* _largeTimeView = nullptr;
  GameplayTimeView* _smallTimeView = nullptr;
  GameplayProgressView* _horizontalProgress = nullptr;
  GameplayProgressView* _circleProgress = nullptr;
  LevelRequirementScroller* _fullRequirementScroller = nullptr;
  LevelRequirementScroller* _leftRequirementScroller = nullptr;

  GameplayProgressView* _currentProgress = nullptr;
  LevelRequirementScroller* _currentScroller = nullptr;
  GameplayTimeView* _currentTimeView = nullptr;

  Handle<LevelManager> _levelManager;
  int _levelId = 0;
  int _mapId = 0;
  int _levelType = 0;
  std::shared_ptr<PlayerProgressData> _progressData;
  int _progressNumber = 0;
  int _requirementNumber = 0;

  LevelClock _clock;
  // Asked for once: to ask again in the first stage would begin the run anew.
  std::optional<DateTime> _dailyStartTime;
  // What the countdown handed to the level manager at its last pause.
  std::optional<int> _pausedInterval;
  InterstitialPacing _pacing;
  std::vector<ISubscription> _subscriptions;
};

}  // namespace magpie
