/*
 * Buys, exchanges and earns boosters, coins and advert removal through the shop dialogs, and
 * compares the wallet before and after. Most flows follow one pattern: open a dialog, press a
 * button, perhaps watch an advert, then check both the balance and which dialogs are left open.
 * Much of the checking is about paying exactly once, whether the player clicks twice, the advert
 * fails or the dialog closes early. Clock commands stand in for the days that limits and timed
 * purchases need.
 */
#include "engine/assets/asset_store.h"
#include "engine/ui/navigation/screen_container.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/loading/game_loader.h"
#include "gameplay/level/level_manager.h"
#include "support/dialog_journey.h"
#include "ui/dialogs/boosters/modal_use_booster.h"
#include "ui/dialogs/rewards/modal_reward.h"
#include "ui/dialogs/shop/shop_content.h"
#include "ui/dialogs/shop/shop_raw_pack_item.h"

namespace magpie {
namespace {

using ShopJourney = DialogJourney;

TEST_F(ShopJourney, EveryWayOfGettingABoosterInALevelIsSaved) {
  Reinstall();
  Player().Find(8);
  RunSeconds(3);
  // Each booster is brought down to zero by taking away what is held, so that pressing its button
  // leads to the shop instead of using one.
  for (const int item : {ItemType::FIND, ItemType::COMPASS, ItemType::MAGNET}) {
    Data().SubItem(item, Data().GetItem(item));
  }
  const int coins = State().wallet.coin;
  // The coins were read before this is added. The compass and the later exchange must together use
  // up exactly these 75, which brings the wallet back to the earlier figure.
  Data().AddMoney(MoneyType::COIN, 75);

  Press("btnCompass");
  EXPECT_EQ(State().dialogs, Keys{"modal_mini_shop"});
  Press("buttonClose");
  EXPECT_FALSE(HasButton("buttonWatchAds"));
  Press("buttonUseMoney");
  EXPECT_EQ(State().dialogs, Keys{});

  Press("btnHint");
  Press("buttonClose");
  Press("buttonWatchAds");
  WatchAdvert();
  EXPECT_EQ(State().dialogs, Keys{});

  Press("btnMagnet");
  Press("buttonClose");
  Press("buttonPack");
  Press("btnBuy", 1);
  EXPECT_EQ(State().dialogs, Keys{"modal_reward"});
  EXPECT_TRUE(HasText("x15"));
  Press("btnClaim");

  Press("btnShop");
  Press("btnExchange");
  Press("btnClaim");
  Press("btnClose");
  // After all these dialogs the level must be running again and not left paused.
  EXPECT_EQ(State().level->state, "PLAY");

  Restart();
  // The wallet is read on the splash screen, straight from the save and before play can change it.
  WaitForScreen("screen_splash_art");
  const Snapshot::Wallet wallet = State().wallet;
  EXPECT_EQ(wallet.coin, coins);
  // One came from the advert and one from the exchange.
  EXPECT_EQ(wallet.find, 2);
  EXPECT_EQ(wallet.compass, 1);
  EXPECT_EQ(wallet.magnet, 15);
}

TEST_F(ShopJourney, OneGrantOpensOneRewardDialog) {
  OpenTab("btnShop");
  Press("btnBuy");
  EXPECT_EQ(State().dialogs, Keys{"modal_reward"});
  Press("btnClaim");

  Open("modal_shop");
  Press("btnBuy");
  // From the full shop the reward opens on top and the shop stays. From the mini shop below, the
  // reward is the only dialog left.
  EXPECT_EQ(State().dialogs, (Keys{"modal_shop", "modal_reward"}));
  Press("btnClaim");
  Press("btnClose");

  Open("modal_mini_shop 1");
  Press("btnBuy");
  EXPECT_EQ(State().dialogs, Keys{"modal_reward"});
  EXPECT_EQ(State().wallet.find, 15);
}

TEST_F(ShopJourney, ExchangesRunOutAndComeBackTheNextDay) {
  OpenTab("btnShop");
  Press("btnExchange");
  EXPECT_TRUE(HasText("Not enough money"));

  Data().AddMoney(MoneyType::COIN, 100);
  // Leaves a single exchange for today. It costs 25 of the 100 coins, and the refused press after
  // it must take nothing, so 75 remain.
  Data().Resource.ExchangeData[ItemType::FIND] = 1;
  Press("btnExchange");
  Press("btnClaim");
  EXPECT_TRUE(HasText("Left today: 0"));
  Press("btnExchange");
  EXPECT_TRUE(HasText("used up"));
  EXPECT_EQ(State().wallet.coin, 75);
  EXPECT_EQ(State().wallet.find, 1);

  OpenTab("btnHome");
  // Moves the clock on by 86400 seconds, one whole day. The shop tab is left first and opened
  // again afterwards, so that it shows the new day's count.
  Do("clock 86400");
  OpenTab("btnShop");
  EXPECT_TRUE(HasText("Left today: 5"));
}

TEST_F(ShopJourney, RowsGoBackToTheirPoolsAndAreFilledAfresh) {
  size_t nodes = 0;
  for (int visit = 0; visit < 3; ++visit) {
    Open("modal_shop");
    const auto cells = TopDialog().GetComponentsInChildren<ShopRawPackItem>();
    ASSERT_EQ(cells.size(), 9U);
    for (size_t i = 0; i < cells.size(); ++i)
      EXPECT_EQ(cells[i]->ProductId(), "id_" + std::to_string(10001 + i));
    Press("btnClose");
    // The first visit may create nodes that the pools then keep, so its count after closing is the
    // baseline. A later visit that ends with more nodes has failed to give its rows back.
    if (visit == 0) nodes = State().nodes;
    EXPECT_EQ(State().nodes, nodes);
  }
}

TEST_F(ShopJourney, ASingleBoosterIsPaidOnceAndOnlyWhenItIsGiven) {
  Open("modal_use_booster 1");
  Press("buttonUseMoney");
  EXPECT_TRUE(HasText("Not enough coins"));
  // Makes the advert fail. The dialog must then stay open with nothing given, so that the player
  // can still choose another way.
  Do("ads fail");
  Press("buttonWatchAds");
  RunSeconds(2);
  log.Clear();
  EXPECT_EQ(State().dialogs, Keys{"modal_use_booster"});
  EXPECT_EQ(State().wallet.find, 0);

  Data().AddMoney(MoneyType::COIN, 100);
  ClickTwice("buttonUseMoney");
  // The booster costs 30 coins. A double click takes them once, 100 - 30 = 70, and gives one
  // booster.
  EXPECT_EQ(State().wallet.coin, 70);
  EXPECT_EQ(State().wallet.find, 1);
}

TEST_F(ShopJourney, AnAdvertPaysAfterItsDialogHasGone) {
  RunSeconds(10);
  Open("modal_use_booster 1");
  Press("buttonWatchAds");
  // Closes the dialog while the advert is still to be watched, so the reward cannot depend on the
  // dialog being there when the advert ends.
  UIExtension::CloseModal(TopDialog().RequireComponent<Modal>()).Forget();
  WatchAdvert();
  EXPECT_EQ(State().wallet.find, 1);
}

TEST_F(ShopJourney, TheAdvertPlacementNamesTheLevel) {
  Open("modal_use_booster 1 0 3 2");
  // The 3 and 2 from the command both appear in the classic name. The daily event and the balloon
  // challenge keep only the 3, after a number that differs by type, and the other two types use
  // the bare name.
  const std::pair<int, std::string> cases[] = {{LevelType::CLASSIC, "booster_find_map_3_2"},
                                               {LevelType::MATCH, "booster_find"},
                                               {LevelType::EVENT_DAILY, "booster_find_event_4_3"},
                                               {LevelType::EVENT_ZEREVE, "booster_find"},
                                               {LevelType::CHALLENGE_BALLOON, "booster_find_challenge_6_3"}};
  for (const auto& [levelType, placement] : cases) {
    // The type changes under an open dialog, which works because the placement is put together
    // when it is asked for.
    Manager().LvlType = levelType;
    EXPECT_EQ(TopDialog().RequireComponent<ModalUseBooster>().GetPlacement(), placement);
  }
}

TEST_F(ShopJourney, MoreTimeCostsNothingAndLeadsBackToTheTimeUpDialog) {
  Data().AddMoney(MoneyType::COIN, 100);
  Open("modal_time_up");
  Press("btnResource");
  EXPECT_EQ(State().dialogs, Keys{"modal_mini_shop"});
  // Time has no pack for sale, so the mini shop offers nothing to buy. Closing it leads to the
  // dialog for a single booster.
  EXPECT_FALSE(HasButton("btnBuy"));
  Press("buttonClose");
  Press("buttonUseMoney");
  EXPECT_EQ(State().wallet.coin, 100);
  EXPECT_EQ(log.Errors().size(), 0U);

  Press("buttonWatchAds");
  // No advert starts for time either. The press logs one error, and closing the dialog leads back
  // to where the player came from.
  EXPECT_FALSE(State().advert);
  EXPECT_EQ(log.Errors().size(), 1U);
  log.Clear();
  Press("buttonClose");
  EXPECT_EQ(State().dialogs, Keys{"modal_time_up"});
}

TEST_F(ShopJourney, AdvertsAreRemovedForAWeekAndThenForGood) {
  // Waits until a banner is really showing, as its absence after the purchase would otherwise
  // prove nothing.
  RunUntil([&] { return State().banner; });
  Press("btnRemoveAds");
  Press("button", 0);
  Press("buttonBuy");
  EXPECT_EQ(State().dialogs, Keys{});
  EXPECT_FALSE(State().banner);
  EXPECT_FALSE(HasButton("btnRemoveAds"));

  // A week is 604800 seconds. This stops 800 short of it, and the next 1000 go 200 past it, so the
  // offer must return only after the second step.
  Do("clock 604000");
  ComeBack();
  EXPECT_FALSE(HasButton("btnRemoveAds"));
  Do("clock 1000");
  ComeBack();
  Press("btnRemoveAds");
  ClickTwice("buttonBuy");
  EXPECT_EQ(State().wallet.find, 5);

  // About 463 days, far beyond the week of the first purchase, so only a lasting removal can still
  // hide the banner.
  Do("clock 40000000");
  ComeBack();
  RunSeconds(10);
  EXPECT_FALSE(State().banner);
  EXPECT_FALSE(HasButton("btnRemoveAds"));
}

TEST_F(ShopJourney, TheEventPackAndTheRewardDialogShowSeveralRewards) {
  Open("modal_event_pack");
  EXPECT_TRUE(HasText("x500") && HasText("x10") && HasText("3.99"));
  Press("btnBuy");
  EXPECT_EQ(State().wallet.coin, 500);
  Press("btnClose");

  // The dialog only shows these rewards and does not grant them: after the claim the coins are
  // still 500 at the end of the test.
  ModalReward::Open({Resource::Coins(70), Resource::Item(ItemType::MAGNET, 8)});
  Settle();
  EXPECT_TRUE(HasText("x70") && HasText("x8"));
  Press("btnClaim");

  UIExtension::OpenModal({ConstantUI::MODAL_EVENT_PACK}, {std::string("id_0")}).Forget();
  Settle();
  Press("btnBuy");
  EXPECT_EQ(log.Errors(), (Keys{"Not found event pack id id_0", "Not found product of pack id id_0"}));
  log.Clear();
  EXPECT_EQ(State().wallet.coin, 500);
}

// On a slow device the tables may still be loading when the dialog has come in: a press then does nothing.
TEST_F(ShopJourney, TheEventPackCannotBeBoughtBeforeItsPriceShows) {
  options.pacing = AssetStore::Pacing::Sluggish;
  ComeBack();
  const int coins = Coins();
  Do("open modal_event_pack");
  Settle();
  // The test depends on the price not having arrived yet. If it had, the early press below would
  // be an ordinary purchase.
  ASSERT_FALSE(HasText("3.99"));
  // Calls the button's handler directly. The press must be ignored without an error, and the same
  // button must sell the pack once the price shows.
  TopDialog().Find<Button>("btnBuy")->onClick.Invoke();
  RunUntil([&] { return HasText("3.99"); });
  EXPECT_EQ(log.Errors(), Keys{});
  EXPECT_EQ(Coins(), coins);
  Press("btnBuy");
  EXPECT_EQ(Coins(), coins + 500);
}

TEST_F(ShopJourney, TheSpareWidgetsWorkFromTheirTemplates) {
  // Loads a template under the top screen, runs the game until it is there, and starts its shop
  // content if it has any. The node stays on the screen unless the caller destroys it.
  const auto place = [&](const char* key) {
    const auto made = GameLoader::Instantiate(key, &UIExtension::Screens().Top()->GetNode());
    RunUntil([&] { return made.IsDone(); });
    if (auto* content = made.Result()->GetComponent<IShopContent>()) content->Initialize().Forget();
    return made.Result();
  };
  for (const char* key : {"button_shop_notification", "button_event_pack_item", "pack_remove_ads"}) {
    place(key)->Destroy();
  }

  place("shop_daily_reward_ads");
  RunSeconds(10);
  Press("btnWatchedAds");
  WatchAdvert();
  EXPECT_EQ(State().wallet.coin, 20);

  place("shop_remove_ads");
  Press("btnRemoveAdsPack");
  RunUntil([] { return Data().Purchase.IsRemoveAdsForever; });
}

}  // namespace
}  // namespace magpie
