// Sells one use of a booster for coins or, except for compass and magnet, for an advert. A booster that has
// no item, or no row in the table, cannot be bought.
#pragma once

#include <string>

#include "ui/dialogs/boosters/booster_dialog.h"

namespace magpie {

class Button;
class TextMoneyShower;

class ModalUseBooster final : public BoosterDialog {
public:
  // Throws std::out_of_range for a booster without an item.
  std::string GetPlacement() const;

private:
  static constexpr Vec2 s_viewport{130, 168};

  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;

  Task<> GetBoosterEntry();
  void SetupBoosterIcon();
  void SetupBoosterInfo();
  Task<> Close() { return Leave(); }
  void OpenMiniShop();
  void OnClickUseMoney();
  void OnClickWatchAds();

  Button* _buttonClose = nullptr;
  Button* _buttonPack = nullptr;
  Button* _buttonUseMoney = nullptr;
  Button* _buttonWatchAds = nullptr;
  Image* _iconBoosterUseAds = nullptr;
  Image* _iconBoosterUseMoney = nullptr;
  TextMoneyShower* _textMoneyShower = nullptr;
  Text* _textBoosterName = nullptr;
  Text* _textBoosterDescription = nullptr;
  Text* _textCostNumber = nullptr;
};

}  // namespace magpie
