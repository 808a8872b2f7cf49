#include "ui/screens/boosters/booster_manager.h"

#include "foundation/constants/level_type.h"
#include "foundation/messaging/game_messenger.h"
#include "ui/screens/boosters/booster_button_item.h"

namespace magpie {
namespace {

constexpr auto BOUNCE_INTERVAL = 5s;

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

Task<> BoosterManager::PlayAnimation() {
  if (_animatedButtons.empty()) co_return;
  co_await _animatedButtons[_index]->PlayAnimation();
  _index = (_index + 1) % _animatedButtons.size();
  if (IsActiveAndEnabled()) ScheduleAnimation();
}

void BoosterManager::ScheduleAnimation() {
  CancelInvoke();
  Invoke(BOUNCE_INTERVAL, [this] { PlayAnimation().Forget(); });
}

void BoosterManager::DeactiveFromTutorial() {
  ShowButtons(false);
  _onTutorialActiveBooster = GameMessenger::Scope<MessageType::TutorialActiveBooster>().Subscribe(
      [this](const TutorialBoosterMessage& message) { ActiveFromTutorial(message); });
  _onTutorialEnded =
      GameMessenger::Scope<MessageType::TutorialEnableInteraction>().Subscribe([this](bool hasEnded) {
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
