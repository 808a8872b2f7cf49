/*
 * Runs AdsManager against the local advert provider, whose supply the tests switch between ready,
 * empty and failing. Messages, pause changes and reward codes all land in one list, so a single
 * comparison checks what happened and in which order. Analytics are checked apart from it, through
 * NewAnalytics, which hands over the lines written since it was last asked. Most tests call
 * StartAds first, then ask for an advert, and close it through the button on its view after a
 * chosen time.
 */
#include "services/ads/ads_manager.h"

#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "platform/local/full_screen_advert_view.h"
#include "platform/local/local_adverts.h"
#include "player_state/data_manager.h"
#include "services/ads/ads_config.h"
#include "services/ads/ads_view_message.h"
#include "support/services_fixture.h"

namespace magpie {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Supply = LocalAdverts::Supply;

class AdsManagerTest : public ServicesFixture {
protected:
  static AdsManager& Ads() { return Singleton::Of<AdsManager>(); }
  static DataManager& Data() { return Singleton::Of<DataManager>(); }
  LocalAdverts& Provider() { return application->GetAdverts(); }

  void StartAds() {
    Ads().Init();
    // Initialisation needs frames to finish; straight after Init no advert is ready.
    RunFrames(10);
    // Drops the events of the start, the first failed loads among them, so that a test compares
    // just what it causes itself.
    NewAnalytics();

    Hear<MessageType::OnInterstitialShowSuccess>("shown");
    Hear<MessageType::OnInterstitialShowFailed>("failed");
    Hear<MessageType::OnInterstitialHide>("hidden");
    Hear<MessageType::RewardAdsClaimed>("claimed");
    // Subscribed apart from the others because its handler takes the view, while those in Hear
    // take no argument.
    _subscriptions.push_back(GameMessenger::Scope<MessageType::AdsView>().Subscribe(
        [this](const AdsViewMessage& view) { heard.push_back(view.Format + " at " + view.Placement); }));
    _onPause = Display::Current().pauseChanged.Subscribe(
        [this](bool on) { heard.emplace_back(on ? "pause" : "resume"); });
  }

  // The asker's name goes in front of the code, as in "next 0", so that a result delivered to the
  // wrong request shows up.
  void AskForReward(const std::string& asker = "result") {
    Ads().ShowRewardedAds("shop",
                          [this, asker](int code) { heard.push_back(asker + " " + std::to_string(code)); });
  }

  // Needs a full-screen advert in view, as the view and its button are used unchecked. The three
  // frames at the end let the outcome of the closing arrive before the test looks.
  void CloseAfter(double seconds) {
    RunSeconds(seconds);
    Scene::Current()
        .FindActive<FullScreenAdvertView>()
        ->GetNode()
        .Find<Button>("advertClose")
        ->onClick.Invoke();
    RunFrames(3);
  }

  // The purchase is written before the message goes out, so that a listener who reads it finds the
  // new end time.
  static void BuyRemoveAdsFor(std::chrono::hours time, DateTime now) {
    Data().Purchase.PurchasedRemoveAds = true;
    Data().Purchase.RemoveAdsSubscriptionEndTime = now + time;
    GameMessenger::Publish<MessageType::OnPurchaseRemoveAdsSubscription>(true);
  }

  // The tests expect skip 0 for an advert watched to its reward and 1 for one closed early.
  static std::string RewardedDisplay(int skip) {
    return EventLine(
        "ad_display",
        R"("ad_format":"rewarded","ad_platform":"applovin","ad_source":"local","placement":"shop","skip":)" +
            std::to_string(skip));
  }

  std::vector<std::string> heard;

private:
  template <MessageType Kind>
  void Hear(const std::string& name) {
    // The name is captured by value: the argument is a temporary string that is gone once Hear
    // returns.
    _subscriptions.push_back(GameMessenger::Scope<Kind>().Subscribe([this, name] { heard.push_back(name); }));
  }

  std::vector<ISubscription> _subscriptions;
  Connection _onPause;
};

TEST_F(AdsManagerTest, NothingIsReadyBeforeTheServiceHasInitialised) {
  Ads().Init();
  // No frame runs between Init and this request, so the refusal has to come at once, with the same
  // code as for an empty supply.
  AskForReward();
  EXPECT_THAT(heard, ElementsAre("result 185"));
  EXPECT_FALSE(Ads().IsReadyInterstitialAd());
}

TEST_F(AdsManagerTest, ARewardedAdvertPaysOnlyWhenWatchedAndIsReportedOnceEitherWay) {
  StartAds();
  AskForReward("watched");
  // 5.1 seconds here and 4.9 below lie on either side of the five seconds after which the reward
  // is due.
  CloseAfter(5.1);
  // The reward comes after the game has resumed, and the claim message before the asker's own
  // callback.
  EXPECT_THAT(heard, ElementsAre("pause", "resume", "rewarded at shop", "claimed", "watched 0"));
  EXPECT_THAT(NewAnalytics(), ElementsAre(IsEvent("ad_eligible"), IsEvent("ad_impression"),
                                          RewardedDisplay(0), IsEvent("ad_called"), IsEvent("ad_closed")));

  heard.clear();
  AskForReward("skipped");
  CloseAfter(4.9);
  EXPECT_THAT(heard, ElementsAre("pause", "resume"));
  // For a skipped advert the display event follows the closing; for a watched one it came before
  // the call event.
  EXPECT_THAT(NewAnalytics(), ElementsAre(IsEvent("ad_eligible"), IsEvent("ad_impression"),
                                          IsEvent("ad_called"), IsEvent("ad_closed"), RewardedDisplay(1)));

  AskForReward("next");
  CloseAfter(6);
  // The list still holds the skipped round, so a single 0 proves that the skipped asker was not
  // paid along with this one.
  EXPECT_THAT(heard, Contains(HasSubstr(" 0")).Times(1));
  EXPECT_EQ(heard.back(), "next 0");
  // Counts the skipped advert too.
  EXPECT_EQ(Data().Tracking.RewardedAdsCount, 3);
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(AdsManagerTest, FailedLoadsAreTriedAgainEveryFiveSeconds) {
  Provider().SetSupply(Supply::Empty);
  StartAds();
  AskForReward();
  EXPECT_THAT(heard, ElementsAre("result 185"));
  RunSeconds(11);
  const Lines failures = NewAnalytics();
  // The failures of the start were dropped in StartAds. Within 11 seconds come the retries at
  // about 5 and 10 seconds, for three formats: banner, interstitial and rewarded.
  EXPECT_THAT(failures, Contains(IsEvent("ad_load_failed")).Times(2 * 3));
  EXPECT_THAT(failures,
              Contains(EventLine("ad_load_failed",
                                 R"("ad_format":"rewarded","ad_platform":"applovin","error":"No fill")")));
  EXPECT_FALSE(Provider().IsBannerShown());

  Provider().SetSupply(Supply::Ready);
  // Takes the time from 11 to 16 seconds, past the next retry at about 15.
  RunSeconds(5);
  EXPECT_TRUE(Provider().IsBannerShown());
  EXPECT_TRUE(Ads().IsReadyInterstitialAd());
}

TEST_F(AdsManagerTest, AFailedDisplayIsReportedLaterAndTheFormatLoadsAgain) {
  StartAds();
  Provider().SetSupply(Supply::Fail);
  AskForReward();
  Ads().ShowInterstitialAds("win");
  // A display that fails is not reported within the call that asked for it; the next frames bring
  // the result.
  EXPECT_THAT(heard, ElementsAre());
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre("result 186", "failed"));

  Provider().SetSupply(Supply::Ready);
  AskForReward();
  // No frame has run since the request, so an advert must have been loaded again already.
  EXPECT_EQ(Provider().ShownFormat(), Adverts::Format::Rewarded);
}

TEST_F(AdsManagerTest, AResultCallbackMayThrowOrAskAgain) {
  StartAds();
  Provider().SetSupply(Supply::Empty);
  // The callback asks for another advert and then throws. The exception must end up in the log,
  // and the request made before it must still run to its reward.
  Ads().ShowRewardedAds("shop", [this](int) {
    Provider().SetSupply(Supply::Ready);
    AskForReward("again");
    throw std::runtime_error("broken");
  });
  CloseAfter(6);
  EXPECT_EQ(heard.back(), "again 0");
  EXPECT_THAT(log.Errors(), Contains("broken"));
}

TEST_F(AdsManagerTest, InterstitialsKeepNinetySecondsApart) {
  StartAds();
  const DateTime asked = clock.Now();
  Ads().ShowInterstitialAds("win");
  RunFrames(2);
  // A click on the advert is reported but does not close it.
  Scene::Current().FindActive<FullScreenAdvertView>()->onClicked.Invoke();
  CloseAfter(1);
  EXPECT_THAT(heard, ElementsAre("pause", "shown", "interstitial at win", "resume", "hidden"));
  EXPECT_EQ(Data().Tracking.IntersAdsCount, 1);
  // Event lines are compared as text, so the order of the keys and the spelling of the platform,
  // which differs in the impression event, both matter.
  const std::string format = R"("ad_format":"interstitial")";
  const std::string source = format + R"(,"ad_platform":"applovin","ad_source":"local")";
  EXPECT_THAT(
      NewAnalytics(),
      ElementsAre(EventLine("ad_eligible", format + R"(,"placement":"win")"),
                  EventLine("ad_display", source + R"(,"placement":"win","skip":0)"),
                  EventLine("ad_impression", R"("ad_platform":"appLovin","ad_source":"local",)" + format +
                                                 R"(,"ad_unit_name":")" + AdsConfig::GetAppLovinInterAdsId() +
                                                 R"(","currency":"USD","value":0.0,"placement":"win")"),
                  EventLine("ad_clicked", source), EventLine("ad_called", format),
                  EventLine("ad_closed", format)));

  // The frames run so far have moved the clock by some amount; this sets it to exactly 89 seconds
  // after the first request.
  clock.Advance(asked + 89s - clock.Now());
  Ads().ShowInterstitialAds("home");
  EXPECT_FALSE(Provider().ShownFormat());
  EXPECT_THAT(log.Errors(), ElementsAre("[ADS] Interstitial Ads not Ready"));
  // Just over a second at sixty frames a second, which carries the 89 past the 90.
  RunFrames(61);
  EXPECT_TRUE(Ads().IsReadyInterstitialAd());
}

TEST_F(AdsManagerTest, RemoveAdsSwitchesAllButRewardedAdvertsOffUntilItEnds) {
  BuyRemoveAdsFor(1h, clock.Now());
  StartAds();
  RunSeconds(70);
  EXPECT_FALSE(Provider().IsBannerShown());
  EXPECT_FALSE(Ads().IsReadyInterstitialAd());
  AskForReward();
  CloseAfter(6);
  EXPECT_EQ(heard.back(), "result 0");

  // Two hours outlast the one hour bought. The end is left to the clock; no message announces it
  // here.
  clock.Advance(2h);
  Data().Purchase.Save();
  RunFrames(3);
  EXPECT_TRUE(Provider().IsBannerShown());
  EXPECT_TRUE(Ads().IsReadyInterstitialAd());

  BuyRemoveAdsFor(1h, clock.Now());
  // Checked without running a frame: the purchase takes the banner down at once.
  EXPECT_FALSE(Provider().IsBannerShown());
  EXPECT_FALSE(Ads().IsReadyInterstitialAd());
}

}  // namespace
}  // namespace magpie
