/*
 * Plays a rewarded advert from request to closing and checks that it covers the game and pays
 * once.
 */
#include "foundation/instances/singleton.h"
#include "services/ads/ads_manager.h"
#include "support/journey.h"

namespace magpie {
namespace {

using AdvertJourney = Journey;

TEST_F(AdvertJourney, ARewardedAdvertCoversTheGameAndPaysOnClosing) {
  RunUntil([&] { return State().banner; });
  RunSeconds(10);
  int rewards = 0;
  // Only a success code counts, so a failed advert would leave rewards at 0.
  Singleton::Of<AdsManager>().ShowRewardedAds("test",
                                              [&](int code) { rewards += code == LogicCode::SUCCESS; });
  RunSeconds(1);
  EXPECT_EQ(State().advert, "rewarded");
  EXPECT_EQ(State().buttons.size(), 1U);
  RunSeconds(5);
  PressButton("advertClose");
  RunFrames(3);
  EXPECT_FALSE(State().advert);
  EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace magpie
