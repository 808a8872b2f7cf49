// The part of a shop row that trades coins for the row's booster, a few times a day.
#pragma once

#include "engine/scene/component.h"
#include "player_state/tables/exchange_data.h"
#include "ui/dialogs/shop/shop_content.h"

namespace magpie {

class Button;
class Image;
class Text;

class ShopExchangeItem final : public Component, public IShopContent {
public:
  // Hides itself for an item that cannot be had for coins.
  Task<> Initialize(int toItemType);
  Task<> Initialize() override;
  // Shows how many exchanges are left today.
  void UpdateUI();

private:
  void OnCreated() override;
  void OnClickExchange();

  Image* _imageItem = nullptr;
  Button* _btnExchange = nullptr;
  Text* _txtItem = nullptr;
  Text* _txtCoin = nullptr;
  Text* _textRemain = nullptr;
  int _itemType = 0;
  const ExchangeData::Entry* _exchangeEntry = nullptr;
};

}  // namespace magpie
