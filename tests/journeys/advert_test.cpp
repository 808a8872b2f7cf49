#include "foundation/instances/singleton.h"
#include "foundation/localization/localization_utils.h"
#include "services/ads/ads_manager.h"
#include "support/journey.h"

namespace magpie {
namespace {

using AdvertJourney = Journey;

TEST_F(AdvertJourney, ARewardedAdvertCoversTheGameAndReadsWellInEveryLanguage) {
  RunUntil([&] { return State().banner; });
  RunSeconds(10);
  // The start-up has journeys of its own.
  log.Clear();
  int rewards = 0;
  const auto expectReadable = [&] {
    for (const auto& text : State().texts) EXPECT_TRUE(text.fits) << text.text;
  };

  for (const Locale& locale : Localization::AvailableLocales()) {
    const Task<> change = LocalizationUtils::ChangeLocale(locale);
    RunUntil([&] { return change.IsDone(); });
    Singleton::Of<AdsManager>().ShowRewardedAds("test",
                                                [&](int code) { rewards += code == LogicCode::SUCCESS; });
    RunSeconds(1);
    EXPECT_EQ(State().advert, "rewarded");
    EXPECT_EQ(State().buttons.size(), 1U);
    expectReadable();
    RunSeconds(5);
    expectReadable();
    PressButton("advertClose");
    RunFrames(3);
    EXPECT_FALSE(State().advert);
  }
  EXPECT_EQ(rewards, std::ssize(Localization::AvailableLocales()));
}

}  // namespace
}  // namespace magpie
