/*
 * Checks the reading and writing of times in a fixed zone whose offset is not a whole hour and
 * changes over the year.
 */
#include "engine/core/local_time.h"

#include <gtest/gtest.h>

#include "support/time_zone.h"

namespace magpie {
namespace {

TEST(LocalTime, WritesWhatItReadsInTheDevicesZone) {
  const TimeZone zone(TimeZone::NEWFOUNDLAND);
  // In the second case 12:00 at +07:00 is 05:00 UTC and so 01:30 here. In the third, 199
  // nanoseconds are cut to one step of 100. A text without an offset counts as local.
  const std::pair<const char*, const char*> cases[] = {
      {"2027-01-15T12:00:00-03:30", "2027-01-15T12:00:00-03:30"},
      {"2027-01-15T12:00:00.2500000+07:00", "2027-01-15T01:30:00.25-03:30"},
      {"2027-07-01T00:00:00.000000199Z", "2027-06-30T21:30:00.0000001-02:30"},
      {"2027-07-01T08:00:10", "2027-07-01T08:00:10-02:30"},
  };
  for (const auto& [text, written] : cases)
    EXPECT_EQ(LocalTime::Format(LocalTime::Parse(text).value()), written);
  for (const DateTime extreme : {DateTime::min(), DateTime::max()}) {
    EXPECT_TRUE(LocalTime::Parse(LocalTime::Format(extreme)));
  }
}

TEST(LocalTime, RefusesWhatIsNoMoment) {
  for (const char* text :
       {"", "2027-01-15", "2027-02-30T00:00:00Z", "2027-01-15T24:00:00Z", "2027-01-15T12:00:00.Z",
        "2027-01-15T12:00:00+7", "2027-01-15T12:00:00+99:00", "2027-01-15T12:00:00Z "}) {
    EXPECT_FALSE(LocalTime::Parse(text)) << text;
  }
}

TEST(LocalTime, TheDayOfAClockChangeStartsAtItsOwnMidnight) {
  const TimeZone zone(TimeZone::NEWFOUNDLAND);
  // The offset changes during this day. Taking 23:59:59.9 off the evening would land at 23:00 the
  // day before.
  const DateTime evening = *LocalTime::Parse("2027-03-14T23:59:59.9-02:30");
  EXPECT_EQ(LocalTime::Format(LocalTime::StartOfDay(evening)), "2027-03-14T00:00:00-03:30");
}

}  // namespace
}  // namespace magpie
