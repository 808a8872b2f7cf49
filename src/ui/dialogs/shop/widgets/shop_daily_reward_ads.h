// An offer of a few coins for watching an advert. The shop does not show it at present.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "player_state/wallet/resource.h"
#include "ui/dialogs/shop/shop_content.h"

namespace magpie {

class Button;
class Text;

class ShopDailyRewardAds final : public Component, public IShopContent {
public:
  static constexpr int REWARD_NUMBER = 20;

  Task<> Initialize() override;

private:
  void OnCreated() override;
  void OnClickAds();

  Button* _btnWatchedAds = nullptr;
  Text* _txtNumber = nullptr;
  std::vector<Resource> _rewards;
};

}  // namespace magpie
