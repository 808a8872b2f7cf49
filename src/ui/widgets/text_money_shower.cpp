/*
 * Redraws the number from the wallet whenever a message reports a change to the tracked money or
 * item. Enabling subscribes and draws at once, because no message is heard while disabled. The
 * tracked type decides which message is listened to, so a new type needs Subscribe again.
 */
#include "ui/widgets/text_money_shower.h"

#include "engine/assets/attributes.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "player_state/data_manager.h"

namespace magpie {

void TextMoneyShower::SetResourceTypeToTrack(int resourceType, int resourceId) {
  _trackResourceType = resourceType;
  _trackResourceId = resourceId;
  // While disabled only the new target is stored; OnEnable subscribes to it later.
  if (IsActiveAndEnabled()) Subscribe();
  ShowAmount();
}

void TextMoneyShower::Configure(const Attributes& attributes) {
  _trackResourceType = attributes.GetChoice(
      "resource", {{"money", ResourceType::MONEY}, {"item", ResourceType::ITEM}}, _trackResourceType);
  _trackResourceId = attributes.GetInt("id", _trackResourceId);
}

void TextMoneyShower::OnCreated() {
  _textResource = &GetNode().RequireComponent<Text>();
}

void TextMoneyShower::OnEnable() {
  Subscribe();
  ShowAmount();
}

void TextMoneyShower::Subscribe() {
  // Dropping the old subscription first keeps a switch from money to item from leaving the money
  // handler at work.
  _subscriptionUpdate.Dispose();
  if (_trackResourceType == ResourceType::MONEY) {
    _subscriptionUpdate = GameMessenger::Scope<MessageType::UpdateMoney>().Subscribe([this](int moneyType) {
      // ALL stands for a change to every money type, so it redraws whichever one is tracked.
      if (moneyType == MoneyType::ALL || moneyType == _trackResourceId) ShowAmount();
    });
  } else if (_trackResourceType == ResourceType::ITEM) {
    _subscriptionUpdate = GameMessenger::Scope<MessageType::UpdateItem>().Subscribe([this](int itemId) {
      if (itemId == _trackResourceId) ShowAmount();
    });
  }
}

void TextMoneyShower::ShowAmount() {
  const PlayerResourceData& wallet = Singleton::Of<DataManager>().Resource;
  if (_trackResourceType == ResourceType::MONEY) {
    _currentShowValue = wallet.GetMoneyNumber(_trackResourceId);
  } else if (_trackResourceType == ResourceType::ITEM) {
    _currentShowValue = wallet.GetItemNumber(_trackResourceId);
  }
  _textResource->SetNumber(_currentShowValue);
}

}  // namespace magpie
