/*
 * Exercises the player's saved state through the fixture's fake store, clock and device: first
 * start, restart, failing saves, amounts, energy, exchanges and statistics. Data() gives the
 * current state, running frames lets it reach the store, and Restart builds it anew from what was
 * stored. Time moves only as far as a test sets the clock, so energy and daily limits come out
 * exactly.
 */
#include <climits>

#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "foundation/constants/level_type.h"
#include "foundation/messaging/game_messenger.h"
#include "player_state/state_fixture.h"
#include "player_state/tables/exchange_data.h"
#include "ui/screens/toasts/notification.h"

namespace magpie {
namespace {

using namespace std::chrono_literals;
using Hub = StateFixture;

TEST_F(Hub, AFirstStartSavesNothingButTheDetectedLanguage) {
  device.culture = "ru_RU";
  EXPECT_EQ(Data().GetMoney(MoneyType::ENERGY), 60);
  // Reading the state, with its 60 energy for a new player, must not write anything by itself.
  EXPECT_TRUE(store.records.empty());

  RunUntil([&] { return !store.records.empty(); });
  // The second part needs the delimiter x, because the language ends in a bracket and a quote,
  // which would close a plain raw string.
  const std::string settings =
      R"({"0":true,"1":true,"2":true,"3":false,"4":")" + device.identifier + R"x(","5":"Russian (ru)"})x";
  EXPECT_THAT(store.records, testing::ElementsAre(testing::Pair("PlayerSettingData", settings)));
}

TEST_F(Hub, EveryRecordOutlastsARestart) {
  Data();
  RunFrames(10);
  const ScriptableLevelData layout = Layout(2);
  Data().Level.OnCompletedLevel(LevelType::CLASSIC, 1, 0);
  Await(Data().Level.InitializeEvent());
  Data().Level.GetClassicPlayerProrgess(2, &layout)->OnCollectObject(10234001, {});
  Data().SaveLevelData();
  Data().AddMoney(MoneyType::COIN, 120);
  Data().AddItem(ItemType::MAGNET, 2);
  Data().Setting.TurnOnMusic(false);
  Data().Setting.SetLanguage("Thai (th)");
  Data().Tracking.SetTutorialStepId(3);
  Data().OnEarnReward(Resource::Coins(120), "gameplay", {});
  Data().Purchase.OnRateSuccess(4);
  // The five parts as the text they are stored in, so the comparison after the restart covers each
  // stored field and not just the ones checked below.
  const auto texts = [] {
    const DataManager& data = Data();
    return std::vector{Text(data.Level), Text(data.Resource), Text(data.Setting), Text(data.Tracking),
                       Text(data.Purchase)};
  };
  const auto before = texts();

  Restart();

  EXPECT_EQ(texts(), before);
  EXPECT_EQ(Data().Level.Level, 2);
  EXPECT_EQ(Data().Level.GetClassicPlayerProrgess(2, &layout)->RemainTargetNumber(), 2);
  EXPECT_EQ(Localization::Current().SelectedLocale().Code, "th");
  EXPECT_EQ(log.Count("[DEVICE LOAD] type = magpie::Player"), 5);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Hub, ThePlayerIsToldOnceThatSavingFails) {
  const auto isToastShown = [] { return Scene::Current().FindActive<Notification>() != nullptr; };
  const auto saveWhile = [this](bool isFailing) {
    store.failWrites = isFailing;
    // A change of state gives the store something to write, and the ten frames give it time to
    // try.
    Data().AddMoney(MoneyType::COIN, 1);
    RunFrames(10);
  };
  Launch();
  saveWhile(true);
  RunUntil(isToastShown);
  RunUntil(std::not_fn(isToastShown));

  saveWhile(false);
  // A save has succeeded in between, and still the second failure shows no toast.
  saveWhile(true);
  EXPECT_FALSE(isToastShown());
}

TEST_F(Hub, OnlyAWalletWithoutAnEnergyEntryIsFilled) {
  // In the stored text 0 is the map of amounts and 2 in it is energy. A map without that entry, or
  // null in place of the map, is filled with 60, while a stored 0 is a player who has used it up
  // and must stay 0.
  for (const auto& [text, energy] :
       {std::pair{R"({"0":{"1":5}})", 60}, {R"({"0":null})", 60}, {R"({"0":{"2":0}})", 0}}) {
    store.records["PlayerResourceData"] = text;
    Restart();
    EXPECT_EQ(Data().GetMoney(MoneyType::ENERGY), energy) << text;
  }
}

TEST_F(Hub, AmountsArePublishedAfterTheChangeAndNeverWrapRound) {
  std::vector<int> seen;
  // Reads the amount inside the callback, so a message sent before the change would record the old
  // one.
  const auto subscription = GameMessenger::Scope<MessageType::UpdateMoney>().Subscribe(
      [&](int type) { seen.push_back(Data().GetMoney(type)); });
  Data().SubMoney(MoneyType::COIN, 50);
  Data().AddMoney(MoneyType::COIN, 20);
  Data().SubMoney(MoneyType::COIN, 50);
  Data().SubMoney(MoneyType::COIN, INT_MAX);
  Data().AddMoney(MoneyType::ENERGY, INT_MAX);
  // The first 50 is taken from a wallet that never held coins and leaves 0. After 20 came in, the
  // same call gives -30. Taking INT_MAX from that would pass the lowest int, so it stops at
  // INT_MIN, and 60 energy plus INT_MAX stops at INT_MAX.
  EXPECT_THAT(seen, testing::ElementsAre(0, 20, -30, INT_MIN, INT_MAX));

  const Resource most = Resource::Item(ItemType::FIND, INT_MAX);
  Data().OnBuyRewards({most, most, {ResourceType::VIDEO, ItemType::MAGNET, 1}}, "shop", {});
  // Twice INT_MAX stays at INT_MAX, and the reward of type VIDEO is not counted as a bought item.
  EXPECT_EQ(Data().Tracking.TotalBuyItem, (OrderedMap<int, int>{{ItemType::FIND, INT_MAX}}));

  Data().SetItemFromTutorial(ItemType::FIND, 1);
  EXPECT_EQ(Data().GetItem(ItemType::FIND), 0);
}

TEST_F(Hub, EnergyComesBackAPointAMinuteUpToTheMaximum) {
  struct Case {
    int energy;
    std::chrono::seconds elapsed;
    int after;
    std::chrono::seconds clockMoves;
  };
  PlayerResourceData& wallet = Data().Resource;
  // RegenEnergyTime moves by a minute for each point and not to the present. After 125 s two
  // points are added and the clock moves 120 s, so the other 5 s count towards the next point.
  // From 55 only five points fit, hence 5 minutes of the 10. An amount of 75 is brought down to
  // 60, and the clock goes back by those 15 points. A start in the future changes nothing.
  for (const Case& c :
       {Case{55, 10min, 60, 5min}, Case{30, 125s, 32, 120s}, Case{30, 59s, 30, 0s},
        Case{75, 3min, 60, -15min}, Case{30, -1h, 30, 0s}, Case{INT_MIN, 1min, INT_MIN + 1, 1min}}) {
    const DateTime start = clock.Now() - c.elapsed;
    wallet.CheatMoney(MoneyType::ENERGY, c.energy);
    wallet.RegenEnergyTime = start;
    wallet.UpdateEnergy();
    EXPECT_EQ(wallet.GetMoneyNumber(MoneyType::ENERGY), c.after) << c.energy;
    EXPECT_TRUE(wallet.RegenEnergyTime - start == c.clockMoves) << c.energy;
  }

  // This sets the clock back by four thousand years.
  wallet.CheatMoney(MoneyType::ENERGY, INT_MAX);
  wallet.RegenEnergyTime = clock.Now() - 1h;
  wallet.UpdateEnergy();
  // The date that results must survive being written and read, however far back it lies.
  EXPECT_EQ(Read<PlayerResourceData>(Text(wallet)).GetMoneyNumber(MoneyType::ENERGY), 60);

  const DateTime firstSpent = clock.Now();
  wallet.SubMoney(MoneyType::ENERGY, 10);
  clock.Advance(30s);
  wallet.SubMoney(MoneyType::ENERGY, 10);
  // The time starts when a full wallet is first drawn on. Spending again 30 s later must not
  // restart it, or the player would lose the half minute already waited.
  EXPECT_TRUE(wallet.RegenEnergyTime == firstSpent);
}

TEST_F(Hub, ExchangesKeepToTheWalletAndTheDaysAllowance) {
  const auto exchange = [](int price) {
    return Data().TryExchangeItem(MoneyType::COIN, price, ItemType::FIND, 2);
  };
  UseTable<ExchangeData>(
      "toItemType,toItemNumber,fromMoneyType,fromMoneyNumber,maxExchangePerDay\n1,2,1,25,1");
  Data().AddMoney(MoneyType::COIN, 100);
  // There are coins enough, but the day's allowance does not exist until TryResetExchangeData has
  // run.
  EXPECT_FALSE(exchange(25));

  Data().Resource.TryResetExchangeData();
  // One coin more than the wallet holds. The refusal must not use up the single exchange of the
  // day, which the next line still gets.
  EXPECT_FALSE(exchange(101));
  EXPECT_EQ(exchange(25).value().resourceNumber, 2);
  clock.Set("2027-01-15T23:59:59");
  Data().Resource.TryResetExchangeData();
  EXPECT_FALSE(exchange(25));

  // From 23:59:59 two seconds lead into the next day. A new calendar day renews the allowance, not
  // 24 hours since the last exchange.
  clock.Advance(2s);
  Data().Resource.TryResetExchangeData();
  EXPECT_TRUE(exchange(25));
  // Two exchanges went through, so 100 - 2 * 25 = 50 coins are left and 2 * 2 items came in.
  EXPECT_EQ(Data().GetMoney(MoneyType::COIN), 50);
  EXPECT_EQ(Data().GetItem(ItemType::FIND), 4);
  EXPECT_EQ(Data().Tracking.TotalSpendMoney.at(MoneyType::COIN), 50);
}

TEST_F(Hub, TheSocialPagePaysOnceAndReportsIt) {
  Data().AddMoney(MoneyType::COIN, 5);
  EXPECT_TRUE(Data().Setting.LikeFacebook());
  Restart();
  EXPECT_FALSE(Data().Setting.LikeFacebook());
  EXPECT_EQ(Data().GetMoney(MoneyType::COIN), 105);
  // The page opens on both calls, although the 100 coins are paid on the first alone, even across
  // a restart.
  EXPECT_EQ(device.openedLinks.size(), 2u);
  EXPECT_THAT(
      ReadWholeFile(dataFolder.Path() / "analytics.jsonl"),
      testing::HasSubstr(R"("source":"like_facebook","source_id":null,"value":100.0,"remain_value":105.0,)"
                         R"("total_earn_value":100.0)"));
}

TEST_F(Hub, StatisticsOnlyGoForward) {
  PlayerTrackingData& tracking = Data().Tracking;
  clock.Advance(30s);
  tracking.UpdateMaxMap(3, 2);
  clock.Advance(-1h);
  // The clock has gone back an hour, which adds no time but must become the new starting point, or
  // the 60 s that follow would be lost.
  tracking.SetTutorialStepId(3);
  clock.Advance(60s);
  tracking.UpdateMaxMap(2, 9);
  tracking.SetTutorialStepId(2);
  EXPECT_EQ(tracking.OnlineTime, 90);
  // Map 3 and level 2 are kept as 3 * 100 + 2. The later 2 and 9 make 209, which is lower and
  // ignored.
  EXPECT_EQ(tracking.MaxMap, 302);
  EXPECT_EQ(tracking.TutorialStepId, 3);
}

using Countdowns = StateFixture;

TEST_F(Countdowns, CountWholeSecondsAndShowThemInThreeForms) {
  const TimeManager time;
  // Of 61 seconds 60 are left at the start, and 0 is reached after 60 and never passed. A start
  // that lies 5 s ahead adds those 5.
  for (const auto& [elapsed, left] : {std::pair{0s, 60}, {59s, 1}, {60s, 0}, {61s, 0}, {-5s, 65}}) {
    EXPECT_EQ(time.GetCountDownTime(time.Time() - elapsed, 61), left);
  }
  // A length of 0 gives 0 even when the start is still to come.
  EXPECT_EQ(time.GetCountDownTime(time.Time() + 5s, 0), 0);
  EXPECT_EQ(time.GetCountDownToEnd(time.Time() - 5s), 0);
  EXPECT_EQ(time.GetCountDownFromStart(time.Time() - 5s), 5);

  // Hours appear from 3600 on and days from 86400, where the seconds are dropped: 867661 is 10
  // days, 1 hour, 1 minute and 1 second. A negative number is shown without its sign.
  for (const auto& [seconds, text] : {std::pair{0, "00:00"},
                                      {-59, "00:59"},
                                      {3599, "59:59"},
                                      {3600, "01:00:00"},
                                      {86399, "23:59:59"},
                                      {86400, "1d:00h:00m"},
                                      {867661, "10d:01h:01m"}}) {
    EXPECT_EQ(time.GetTimeForDisplay(seconds), text);
  }
}

}  // namespace
}  // namespace magpie
