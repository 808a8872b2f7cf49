/*
 * Looks up the card's button, price text and reward anchor when the component is created.
 */
#include "ui/dialogs/remove_ads/pack_remove_ads.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"

namespace magpie {

void PackRemoveAds::OnCreated() {
  buttonBuy = Find<Button>("buttonBuy");
  textPrice = Find<Text>("textPrice");
  rewardAnchor = Find("rewardAnchor");
}

}  // namespace magpie
