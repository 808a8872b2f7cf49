/*
 * Keeps the row of booster buttons in step with the level's mode and the tutorial, and bounces one
 * button at a time. Initialize fixes the mode and the order of bouncing; from then on Update
 * drives a cycle of two states, waiting for a set time or watching a running bounce. The end of a
 * bounce moves the index on and sets the next time.
 */
#include "ui/screens/boosters/booster_manager.h"

#include "engine/core/frame_time.h"
#include "foundation/constants/level_type.h"
#include "foundation/messaging/game_messenger.h"
#include "ui/screens/boosters/booster_button_item.h"

namespace magpie {
namespace {

constexpr Seconds BOUNCE_INTERVAL = 5s;

}  // namespace

void BoosterManager::OnCreated() {
  _btnCompass = Find<BoosterButtonItem>("btnCompass");
  _btnMagnet = Find<BoosterButtonItem>("btnMagnet");
  _btnHint = Find<BoosterButtonItem>("btnHint");
}

void BoosterManager::OnDisable() {
  _onTutorialActiveBooster.Dispose();
  StopAnimation();
}

// The mode is stored first because ShowButtons reads it.
void BoosterManager::Initialize(int levelType) {
  _levelType = levelType;
  ShowButtons(true);
  for (BoosterButtonItem* button : {_btnCompass, _btnMagnet, _btnHint}) button->Initialize().Forget();

  _animatedButtons = {_btnHint};
  if (levelType == LevelType::CLASSIC)
    _animatedButtons.insert(_animatedButtons.end(), {_btnMagnet, _btnCompass});
  _index = 0;
  ScheduleAnimation();
}

void BoosterManager::ShowButtons(bool areShown) const {
  _btnHint->SetActive(areShown);
  _btnCompass->SetActive(areShown && _levelType == LevelType::CLASSIC);
  _btnMagnet->SetActive(areShown && _levelType == LevelType::CLASSIC);
}

// Without tasks or delayed calls, which would allocate while the player only looks.
void BoosterManager::Update() {
  // The wait is counted from the end of a bounce. In a classic level the index runs 0, 1, 2, 0, so
  // find, magnet, compass; with one button it stays 0. The list can't be empty here, since
  // PlayAnimation starts a bounce only when there is a button.
  if (_runningBounce && !_runningBounce->IsActive()) {
    _runningBounce.reset();
    _index = (_index + 1) % _animatedButtons.size();
    ScheduleAnimation();
  }
  if (_nextBounceTime && FrameTime::Now() + FrameTime::TOLERANCE >= *_nextBounceTime) PlayAnimation();
}

void BoosterManager::PlayAnimation() {
  StopAnimation();
  if (!_animatedButtons.empty() && !_runningBounce)
    _runningBounce = _animatedButtons[_index]->PlayAnimation();
}

void BoosterManager::ScheduleAnimation() {
  _nextBounceTime = FrameTime::Now() + BOUNCE_INTERVAL.count();
}

void BoosterManager::DeactiveFromTutorial() {
  ShowButtons(false);
  _onTutorialActiveBooster = GameMessenger::Scope<MessageType::TutorialActiveBooster>().Subscribe(
      [this](const TutorialBoosterMessage& message) { ActiveFromTutorial(message); });
  _onTutorialEnded =
      GameMessenger::Scope<MessageType::TutorialEnableInteraction>().Subscribe([this](bool hasEnded) {
        // A message that carries false leaves both subscriptions in force.
        if (hasEnded) OnTutorialEnded();
      });
}

void BoosterManager::ActiveFromTutorial(const TutorialBoosterMessage& message) {
  // First, because a button that appears shows its stock.
  ShowButtons(true);
  _btnHint->SetupForTutorial(true, message.IsActive);
}

void BoosterManager::OnTutorialEnded() {
  _onTutorialActiveBooster.Dispose();
  _onTutorialEnded.Dispose();
  ShowButtons(true);
  _btnHint->SetupForTutorial(false, true);
}

}  // namespace magpie
