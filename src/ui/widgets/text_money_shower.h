// Keeps the Text of its node showing how much of one money type or item the player has, for as long as it is
// enabled.
//
// Attributes: resource="money|item", id (a MoneyType or an ItemType).
#pragma once

#include "engine/scene/component.h"
#include "foundation/messaging/subscription.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class Text;

class TextMoneyShower final : public Component {
public:
  // With a type that is neither money nor an item, the last amount stays.
  void SetResourceTypeToTrack(int resourceType, int resourceId);

private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override { _subscriptionUpdate.Dispose(); }

  void Subscribe();
  void ShowAmount();

  int _trackResourceType = ResourceType::MONEY;
  int _trackResourceId = MoneyType::COIN;
  int _currentShowValue = 0;
  Text* _textResource = nullptr;
  ISubscription _subscriptionUpdate;
};

}  // namespace magpie
