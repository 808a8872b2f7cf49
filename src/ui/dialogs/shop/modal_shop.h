// The shop as a dialog, for use in the middle of a level. No arguments.
#pragma once

#include "engine/ui/navigation/modal.h"
#include "foundation/messaging/subscription.h"

namespace magpie {

class Button;
class ShopPackList;

class ModalShop final : public Modal {
private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  void OnDisable() override;

  Button* _btnClose = nullptr;
  ShopPackList* _packList = nullptr;
  ISubscription _onPurchaseRewardClaimed;
};

}  // namespace magpie
