/*
 * Runs a timed level whose finds add up in _reward and are paid out once, in OnCompleted. When
 * time runs out, a dialog asks about more time and its answer comes back as a message. Turning the
 * offer down leads to the same OnCompleted as finishing the level.
 */
#include "gameplay/modes/level_bonus_coin_controller.h"

#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "player_state/data_manager.h"
#include "ui/screens/root/constant_ui.h"

namespace magpie {

Task<> LevelBonusCoinController::LoadLevel() {
  if (!co_await LoadScene()) co_return;
  OpenAllAreas();
  Singleton::Of<DataManager>().Level.GetOrCreateStoryData(levelId).OnPlayableBonusCoin();
}

bool LevelBonusCoinController::CollectObject(LevelObject& object) {
  if (!TakeFromProgress(object)) return false;
  Singleton::Of<DataManager>().SaveLevelData();
  RemoveObject(object);
  // Counted only after the progress has accepted the find, so three accepted finds and one
  // rejected one pay 3 coins.
  ++_reward.resourceNumber;
  return true;
}

void LevelBonusCoinController::OnStartLevel(int /*requirementNumber*/, int levelInterval) {
  if (levelInterval > 0) GameMessenger::Publish<MessageType::StartLevelTime>(levelInterval);
}

void LevelBonusCoinController::OnTimeUp() {
  // Subscribed before the dialog opens, so that its answer cannot arrive unheard.
  _onMissOutBonusTime = GameMessenger::Scope<MessageType::MissOutBonusTime>().Subscribe(
      [this](const MissOutBonusTimeMessage& answer) {
        OnMissOutBonusTime(answer.LevelType, answer.WatchedAdvert);
      });
  OpenDialog(ConstantUI::MODAL_BONUS_TIME, {levelId, LevelType});
}

void LevelBonusCoinController::OnMissOutBonusTime(int levelType, bool watchedAdvert) {
  // One answer per dialog: the subscription ends here, whatever the player chose.
  _onMissOutBonusTime.Dispose();
  if (!watchedAdvert && levelType == LevelType && !levelToken.IsCancelled()) OnCompleted();
}

void LevelBonusCoinController::OnCompleted() {
  auto& data = Singleton::Of<DataManager>();
  data.Level.OnCompletedLevel(LevelType, levelId, ABLevelId);
  data.AddReward(_reward, true);
  OpenWinDialog(ConstantUI::MODAL_WIN, {_reward});
}

}  // namespace magpie
