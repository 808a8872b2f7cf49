// One pack on offer: its picture, amount and price. The shop rents these, and the mini shop has its own. What
// follows a grant on screen is up to those who listen for PurchaseRewardClaimed.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "player_state/tables/iap_raw_pack.h"

namespace magpie {

class Button;
class Image;
class Text;

class ShopRawPackItem final : public Component {
public:
  // A pack that the catalogue lacks gives a blank cell whose button does nothing.
  Task<> Initialize(IAPRawPack::Entry entry);

  const std::string& ProductId() const { return _productId; }

private:
  void OnCreated() override;
  void Clear();

  Text* _txtNumber = nullptr;
  Text* _txtPrice = nullptr;
  Image* _imagePack = nullptr;
  Button* _btnBuy = nullptr;
  std::string _productId;
};

}  // namespace magpie
