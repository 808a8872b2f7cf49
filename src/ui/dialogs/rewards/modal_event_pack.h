// Offers an event pack, and shows its first two rewards. Nothing in the game opens it at present. A pack or
// product that the tables lack is logged, and cannot be bought. A press before the tables have been read does
// nothing, since the price is not on show yet.
//
// Arguments: the pack's product id, a std::string; the default event pack without one.
#pragma once

#include <string>

#include "engine/ui/navigation/modal.h"
#include "player_state/tables/iap_product.h"

namespace magpie {

class Button;
class RewardItemView;
class Text;

class ModalEventPack final : public Modal {
private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  Task<> Setup();
  void OnClickBuy();
  void LogMissingProduct() const;

  Button* _btnClose = nullptr;
  Button* _btnBuy = nullptr;
  RewardItemView* _blueTicket = nullptr;
  RewardItemView* _silverTicket = nullptr;
  Text* _txtPrice = nullptr;
  std::string _packId;
  const IAPProduct::Entry* _product = nullptr;
  bool _isFilled = false;
};

}  // namespace magpie
