// The two remove-ads packs as a card of the shop. The shop does not show it at present.
#pragma once

#include "engine/scene/component.h"
#include "ui/dialogs/shop/shop_content.h"

namespace magpie {

class Button;
class Text;

class ShopRemoveAds final : public Component, public IShopContent {
public:
  static constexpr const char* REMOVE_ADS = "id_20001";
  static constexpr const char* REMOVE_ADS_PACK = "id_20002";

  // Stays hidden when the catalogue lacks a pack that the table of remove-ads packs has.
  Task<> Initialize() override;

private:
  void OnCreated() override;

  Button* _btnRemoveAds = nullptr;
  Text* _txtPriceRemoveAds = nullptr;
  Button* _btnRemoveAdsPack = nullptr;
  Text* _txtPriceRemoveAdsPack = nullptr;
};

}  // namespace magpie
