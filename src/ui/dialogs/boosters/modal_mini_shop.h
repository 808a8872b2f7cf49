// Offers the packs of a booster that the player has run out of. Choosing one leads to the reward dialog, and
// closing without one to the dialog that sells a single use.
#pragma once

#include <vector>

#include "foundation/messaging/subscription.h"
#include "ui/dialogs/boosters/booster_dialog.h"

namespace magpie {

class Button;
class ShopRawPackItem;
struct PurchaseRewardMessage;

class ModalMiniShop final : public BoosterDialog {
private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  void OnDisable() override { _onBuySuccess.Dispose(); }

  Task<> SetupPacks();
  void OnPurchaseSuccess(const PurchaseRewardMessage& message);
  Task<> Close();

  Button* _buttonClose = nullptr;
  Text* _textBoosterName = nullptr;
  Text* _textBoosterDes = nullptr;
  Image* _iconBooster = nullptr;
  // Holds the rows, and is hidden with them when the booster has no packs.
  Node* _offers = nullptr;
  std::vector<ShopRawPackItem*> _rawPackItems;
  ISubscription _onBuySuccess;
  bool _buySuccess = false;
};

}  // namespace magpie
