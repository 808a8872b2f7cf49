/*
 * Offers a fixed number of coins for a rewarded advert. Initialize prepares the reward and the
 * button, OnClickAds shows the advert, and the result callback pays out and sets the offer up
 * again.
 */
#include "ui/dialogs/shop/widgets/shop_daily_reward_ads.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/singleton.h"
#include "player_state/data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_placement.h"
#include "services/ads/logic_code.h"
#include "services/analytics/earn_source.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

Task<> ShopDailyRewardAds::Initialize() {
  SetActive(false);
  _rewards = {Resource::Coins(REWARD_NUMBER)};
  UIExtension::AddListener(_btnWatchedAds, [this] { OnClickAds(); });
  _txtNumber->SetNumber(REWARD_NUMBER);
  SetActive(true);
  return {};
}

void ShopDailyRewardAds::OnCreated() {
  _btnWatchedAds = Find<Button>("btnWatchedAds");
  _txtNumber = Find<Text>("txtNumber");
}

void ShopDailyRewardAds::OnClickAds() {
  // The callback has its own copy of the rewards and a handle to the card, so the player is paid
  // even if the card is gone when the advert ends. Just the renewed setup needs the card.
  const auto onResult = [self = Handle(this), rewards = _rewards](int result) {
    if (result != LogicCode::SUCCESS) return;
    DataManager& data = Singleton::Of<DataManager>();
    data.AddRewards(rewards);
    data.OnEarnRewards(rewards, EarnSource::SHOP, EarnSource::REWARDED_ADS);
    if (self) self->Initialize().Forget();
  };
  Singleton::Of<AdsManager>().ShowRewardedAds(AdsPlacement::SHOP_DAILY_REWARD, onResult);
}

}  // namespace magpie
