/*
 * Checks the parts that deal with the system around the game: the lock on the data folder, the
 * language taken from the environment, the filter for web links and the timing of game steps. The
 * pacer gets its times as arguments, so hours pass without waiting.
 */
#include <gmock/gmock.h>

#include "platform/system/data_folder.h"
#include "platform/system/environment.h"
#include "platform/system/frame_pacer.h"
#include "support/fake_device.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace magpie {
namespace {

using namespace std::chrono_literals;

TEST(DataFolder, BelongsToOneCopyOfTheGameAtATime) {
  const TemporaryFolder home;
  const auto path = home.Path() / "not/yet/there";
  {
    const DataFolder first(path);
    // The folder did not exist, so the first object has created it and holds it until the end of
    // the block.
    EXPECT_THROW(DataFolder{path}, std::runtime_error);
  }
  EXPECT_NO_THROW(DataFolder{path});
}

TEST(SystemCulture, IsTheFirstLocaleVariableThatNamesOne) {
  const struct {
    const char *all, *lang, *culture;
  } cases[] = {{"", "ru_RU.UTF-8", "ru_RU"},
               {"th_TH", "ru_RU", "th_TH"},
               {"C.UTF-8", "de_DE@euro", "de_DE"},
               {"", "POSIX", "en_US"},
               {"EN_gb", "", "en_GB"},
               {"", "es_419.UTF-8", "es_419"},
               {"", "pt", "pt"}};
  // Cleared because this variable ranks between LC_ALL and LANG and could decide a case on the
  // machine that runs the test.
  unsetenv("LC_MESSAGES");
  for (const auto& [all, lang, culture] : cases) {
    setenv("LC_ALL", all, 1);
    setenv("LANG", lang, 1);
    EXPECT_EQ(SystemCulture(), culture);
  }
}

TEST(SystemCulture, IsUsEnglishWithALineInTheLogForALocaleThatNamesNoCulture) {
  const char* const locales[] = {
      "Luxembourgish", "abcdefghijkl_US.UTF-8", "_US.UTF-8",   "de_",    "de__DE", "@euro",
      "fr_FR_",        "\xc3\xb1u_ES.UTF-8",    "es_\xc3\x91", ".UTF-8", "..",     "en\nUS"};
  unsetenv("LC_MESSAGES");
  // A valid language waits in LANG, but a malformed LC_ALL must end in en_US and not pass the
  // choice on, unlike C.UTF-8 above.
  setenv("LANG", "ru_RU.UTF-8", 1);
  for (const char* locale : locales) {
    SCOPED_TRACE(locale);
    const LogCapture log;
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(SystemCulture(), "en_US");
    ASSERT_EQ(log.Lines().size(), 1u);
    // One locale contains a line break, which must not split its entry in the log.
    EXPECT_THAT(log.Lines()[0],
                testing::AllOf(testing::HasSubstr("LC_ALL="), testing::Not(testing::HasSubstr("\n"))));
  }
  unsetenv("LC_ALL");
}

TEST(Device, OpensNothingButWebAddresses) {
  const LogCapture log;
  FakeDevice device;
  for (const char* address : {"", "https://", "file:///etc/passwd", "javascript:1", "--help", " https://a.b",
                              "https://a.b/ --flag", "https://a.b/\n", "http://a.b/?c=d&e", "https://a.b"}) {
    device.OpenLink(address);
  }
  EXPECT_EQ(device.openedLinks, (std::vector<std::string>{"http://a.b/?c=d&e", "https://a.b"}));
  // Eight of the ten addresses are refused, with an error each.
  EXPECT_EQ(log.Errors().size(), 8u);
}

TEST(FramePacer, StepsSixtyTimesASecondOnAnyMonitor) {
  for (const int hertz : {10, 30, 50, 60, 75, 144, 240}) {
    FramePacer pacer(60, {});
    int steps = 0;
    for (int refresh = 0; refresh < hertz * 10; ++refresh) {
      // At 10 hertz six steps fall due at each refresh, so LONGEST_CATCH_UP must not be below six.
      // At 240 most refreshes have none.
      steps += pacer.TakeDueSteps(FramePacer::Time(refresh * 1'000'000'000ns / hertz));
    }
    EXPECT_NEAR(steps + pacer.TakeDueSteps(FramePacer::Time(10s)), 600, 1) << hertz;
  }
}

TEST(FramePacer, IgnoresJitterAndDropsALongBacklog) {
  FramePacer pacer(60, {});
  for (int frame = 0; frame < 100; ++frame) {
    // A step lasts 16.7 ms, so a frame 18 ms late has passed the next one too, yet it gets just
    // one.
    EXPECT_EQ(pacer.TakeDueSteps(pacer.NextStepTime() + (frame % 2 == 0 ? 0ms : 18ms)), 1);
  }
  const FramePacer::Time anHourLater = pacer.NextStepTime() + 1h;
  EXPECT_EQ(pacer.TakeDueSteps(anHourLater), FramePacer::LONGEST_CATCH_UP);
  // An hour is 216,000 steps. What exceeds the limit is forgotten, not handed out by later calls.
  EXPECT_EQ(pacer.TakeDueSteps(anHourLater), 0);
}

}  // namespace
}  // namespace magpie
