// What the player can do when a challenge's clock has run out: go on for coins or an advert, start again, or
// go home. It stays open whenever the choice does not come about, so the level is never left without its
// clock.
#pragma once

#include "engine/core/task.h"
#include "ui/dialogs/common/level_modal.h"

namespace magpie {

class Button;
class TextMoneyShower;

class ModalTimeUp final : public LevelModal {
public:
  Task<> OnClickClose();
  void OpenMiniShop();
  void OnClickBuy();
  void OnClickAds();
  Task<> OnClickReplay();
  Task<> AddTime();

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;

  TextMoneyShower* _moneyShower = nullptr;
  Button* _btnClose = nullptr;
  Button* _btnResource = nullptr;
  Button* _btnBuy = nullptr;
  Button* _btnAds = nullptr;
  Button* _btnReplay = nullptr;
};

}  // namespace magpie
