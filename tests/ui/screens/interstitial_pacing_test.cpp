/*
 * Runs the pacing of interstitial adverts against the virtual clock and a remote config file that
 * the test writes. Armed loads the config and starts the first wait; SecondsToOffer then plays
 * second after second until an advert is due, and takes it. The outcome that a test reports next
 * decides how long the following wait lasts.
 */
#include "ui/screens/game_play/interstitial_pacing.h"

#include "engine/core/wait.h"
#include "foundation/instances/singleton.h"
#include "services/remote_config/remote_config_manager.h"
#include "support/game_fixture.h"
#include "support/text_files.h"

namespace magpie {
namespace {

class InterstitialPacingTest : public GameFixture {
protected:
  InterstitialPacing Armed(std::string_view remoteValues = "{}") {
    // Written before Init, or the values would come too late for Arm.
    WriteText(dataFolder.Path() / "remote_config.json", remoteValues);
    Await(Singleton::Of<RemoteConfigManager>().Init());
    InterstitialPacing pacing;
    pacing.Arm();
    return pacing;
  }

  // With a landing every second; nothing when no advert is offered within an hour.
  std::optional<int> SecondsToOffer(InterstitialPacing& pacing) {
    for (int seconds = 1; seconds <= 3600; ++seconds) {
      clock.Advance(1s);
      pacing.UpdateTimeTriggerAds();
      // Taking an advert uses it up: a second call right after gives false.
      if (pacing.TakeDueAdvert()) return seconds;
    }
    return std::nullopt;
  }
};

// A countdown reaches 0 in the last second of its interval.
TEST_F(InterstitialPacingTest, WaitsLongerForTheFirstAdvertAndBrieflyAfterAFailure) {
  InterstitialPacing pacing = Armed();
  // The first wait is 180 s, so the offer comes at 179; likewise 30 s after a failure and 120 s
  // after a success.
  EXPECT_EQ(SecondsToOffer(pacing), 179);
  EXPECT_FALSE(pacing.TakeDueAdvert());
  pacing.OnShowAdsFailed();
  EXPECT_EQ(SecondsToOffer(pacing), 29);
  // These two minutes would fill a whole wait. As 119 seconds still follow, time before the advert
  // is hidden does not count.
  clock.Advance(2min);
  pacing.OnShowAdsSuccess();
  pacing.OnHideAds();
  EXPECT_EQ(SecondsToOffer(pacing), 119);
}

TEST_F(InterstitialPacingTest, GoesOnAfterTwoFailuresInARow) {
  InterstitialPacing pacing = Armed();
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Fails on an empty optional, that is, when an hour passes without an offer.
    EXPECT_TRUE(SecondsToOffer(pacing));
    pacing.OnShowAdsFailed();
  }
}

TEST_F(InterstitialPacingTest, ARewardedAdvertRestartsTheWaitButCancelsNoAdvertThatIsDue) {
  InterstitialPacing pacing = Armed();
  clock.Advance(100s);
  pacing.OnRewardedAdClaimed();
  clock.Advance(100s);
  pacing.UpdateTimeTriggerAds();
  // At 200 s the first wait of 180 s would be over, but the reward at 100 s began it anew.
  EXPECT_FALSE(pacing.TakeDueAdvert());
  clock.Advance(100s);
  pacing.UpdateTimeTriggerAds();
  // Has to follow the update, which makes the advert due, 200 s after the first reward.
  pacing.OnRewardedAdClaimed();
  EXPECT_TRUE(pacing.TakeDueAdvert());
}

TEST_F(InterstitialPacingTest, FollowsTheRemoteValues) {
  InterstitialPacing pacing =
      Armed(R"({"delay_first_inters_ad_interval": 60, "reset_inter_ad_interval_after_reward_ad": false})");
  clock.Advance(50s);
  pacing.OnRewardedAdClaimed();
  pacing.Arm();
  // Neither the reward nor the second Arm restarts the wait: 50 + 9 is 59, one short of 60.
  EXPECT_EQ(SecondsToOffer(pacing), 9);
}

}  // namespace
}  // namespace magpie
