// The parts of a card for one remove-ads pack. It has no behaviour, and nothing shows it at present.
#pragma once

#include "engine/scene/component.h"
#include "player_state/tables/iap_remove_ads_pack.h"

namespace magpie {

class Button;
class Text;

class PackRemoveAds final : public Component {
public:
  void SetRemoveAdsPackId(const IAPRemoveAdsPack::Entry& /*pack*/) {}

  Button* buttonBuy = nullptr;
  Text* textPrice = nullptr;
  Node* rewardAnchor = nullptr;

private:
  void OnCreated() override;
};

}  // namespace magpie
