/*
 * Passes the request to the ads manager and filters its result.
 */
#include "ui/dialogs/common/reward_advert.h"

#include "foundation/instances/singleton.h"
#include "services/ads/ads_manager.h"
#include "services/ads/logic_code.h"

namespace magpie {

void RewardAdvert::Show(std::string placement, Component& owner, std::function<void()> onEarned) {
  // The handle is tested when the result arrives, because the owner may be destroyed while the
  // advert plays.
  Singleton::Of<AdsManager>().ShowRewardedAds(
      std::move(placement), [alive = Handle<Component>(owner), onEarned = std::move(onEarned)](int result) {
        if (result == LogicCode::SUCCESS && alive) onEarned();
      });
}

}  // namespace magpie
