/*
 * Grants packs by product id and checks the player's money, items, advert state and tracking,
 * along with the messages sent. Packs fills the product and pack tables and gathers claim and
 * advert messages in one list, so that a test can compare their order. Restarts between the steps
 * show that a grant was saved and let timed packs run out.
 */
#include "foundation/messaging/game_messenger.h"
#include "player_state/packs/purchase_handler.h"
#include "player_state/packs/purchase_reward_message.h"
#include "player_state/state_fixture.h"
#include "player_state/tables/iap_product.h"
#include "player_state/tables/iap_raw_pack.h"

namespace magpie {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Packs : public StateFixture {
protected:
  void OnStarted() override {
    // The product id_rowless is listed here but has no row in either pack table, which gives a
    // known product with nothing to grant.
    UseTable<IAPProduct>(
        "productId,storeId,price,productType,buttonGroupId\n"
        "id_coins,,1.5,1,0\nid_day,,2,2,0\nid_ever,,8,2,0\nid_rowless,,1,1,0");
    UseTable<IAPRawPack>("productId,reward\nid_coins,coin:500");
    UseTable<IAPRemoveAdsPack>(
        "productId,intervalTime,intervalTryTime,isRemoveForever,rewards\n"
        "id_day,86400,0,false,\nid_ever,0,0,true,find:1;magnet:2");
    _onClaimed = GameMessenger::Scope<MessageType::PurchaseRewardClaimed>().Subscribe(
        [this](const PurchaseRewardMessage& claim) { messages.push_back(claim.ProductId); });
    _onAdverts = GameMessenger::Scope<MessageType::OnPurchaseRemoveAdsSubscription>().Subscribe(
        [this](bool isRemoved) { messages.emplace_back(isRemoved ? "adverts off" : "adverts on"); });
  }

  static void Grant(std::string productId) {
    Singleton::Of<PurchaseHandler>().GrantPack(std::move(productId));
  }

  std::vector<std::string> messages;

private:
  // Declared after messages, so both are destroyed before the list that their handlers write to.
  ISubscription _onClaimed;
  ISubscription _onAdverts;
};

TEST_F(Packs, EachGrantIsPaidCountedAndAnnounced) {
  Grant("id_coins");
  Grant("id_coins");
  Restart();
  // Two grants of 500 coins count as both bought and earned, and two prices of 1.5 make a revenue
  // of 3.
  EXPECT_EQ(Data().GetMoney(MoneyType::COIN), 1000);
  EXPECT_EQ(Data().Tracking.TotalBuyMoney.at(MoneyType::COIN), 1000);
  EXPECT_EQ(Data().Tracking.TotalEarnMoney.at(MoneyType::COIN), 1000);
  EXPECT_EQ(Data().Tracking.IAPCount, 2);
  EXPECT_EQ(Data().Tracking.IAPRevenue, 3);
  EXPECT_THAT(messages, ElementsAre("id_coins", "id_coins"));
}

TEST_F(Packs, APackThatTheTablesLackChangesNothing) {
  Grant("id_unknown");
  Grant("id_rowless");
  EXPECT_TRUE(log.Contains("Missing Iap Pack Type -1"));
  EXPECT_TRUE(store.records.empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(Packs, TimedRemoveAdsEndsAtTheFirstStartAfterItsTime) {
  Grant("id_day");
  // After exactly 86400 seconds the pack still holds; one second more ends it at the next start,
  // which also sends the last message.
  clock.Advance(24h);
  Restart();
  EXPECT_FALSE(Data().CanShowInterstitialAds());
  clock.Advance(1s);
  Restart();
  EXPECT_TRUE(Data().CanShowInterstitialAds());
  EXPECT_THAT(messages, ElementsAre("adverts off", "id_day", "adverts on"));
}

TEST_F(Packs, ATimedPackLeavesAPermanentStateAlone) {
  Grant("id_ever");
  // Had the day pack replaced the permanent state, adverts would be back after 48 hours.
  Grant("id_day");
  clock.Advance(48h);
  Restart();
  EXPECT_FALSE(Data().CanShowInterstitialAds());
  EXPECT_EQ(Data().GetItem(ItemType::MAGNET), 2);
}

}  // namespace
}  // namespace magpie
