/*
 * Converts between moments and what the device's local clock reads, as numbers or text. The C
 * library supplies the zone's offset: `LocalParts` gives it for a moment, and `FromLocalReading`
 * finds the moment for a reading. Calendar arithmetic treats a local reading as if it were UTC and
 * accounts for the offset separately.
 */
#include "engine/core/local_time.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include <fmt/format.h>

namespace magpie {
namespace {

using namespace std::chrono;

// In these patterns '0' stands for any digit.
constexpr std::string_view DATE_AND_TIME = "0000-00-00T00:00:00";
constexpr std::string_view OFFSET = "00:00";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool Matches(std::string_view text, std::string_view pattern) {
  return std::ranges::equal(text, pattern,
                            [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; });
}

int Number(std::string_view digits) {
  int number = 0;
  std::from_chars(digits.begin(), digits.end(), number);
  return number;
}

std::tm LocalParts(DateTime moment) {
  // Rounds down, so that half a second before 1970 falls in second -1 and not 0.
  const std::time_t time = floor<seconds>(moment).time_since_epoch().count();
  std::tm parts{};
  localtime_r(&time, &parts);
  return parts;
}

// The moment at which the local clock reads what a clock in UTC reads at `reading`.
DateTime FromLocalReading(DateTime reading) {
  const std::time_t time = floor<seconds>(reading).time_since_epoch().count();
  std::tm parts{};
  gmtime_r(&time, &parts);
  parts.tm_isdst = -1;
  // At +07:00 a reading of 12:00 comes back from `mktime` as 05:00 UTC. Adding the difference of
  // -7 hours, not the result itself, keeps the fraction of the second.
  return reading + seconds(std::mktime(&parts) - time);
}

// Takes ".125" off the front of the text, if it is there.
TimeSpan TakeFraction(std::string_view& text) {
  TimeSpan fraction{0};
  if (Matches(text.substr(0, 2), ".0")) {
    text.remove_prefix(1);
    // ".125" adds 1,000,000, 200,000 and 50,000 ticks. From the eighth place on `digit` is 0, so
    // further digits are taken but add nothing.
    for (TimeSpan digit = seconds(1); !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
      digit /= 10;
      fraction += digit * (text.front() - '0');
    }
  }
  return fraction;
}

}  // namespace

milliseconds LocalTime::WallTime(DateTime moment) {
  return floor<milliseconds>(moment.time_since_epoch()) + seconds(LocalParts(moment).tm_gmtoff);
}

DateTime LocalTime::StartOfDay(DateTime moment) {
  // Looks the offset up again for midnight, which may differ from the moment's own on a day when
  // the clocks change.
  return FromLocalReading(sys_days(floor<days>(WallTime(moment))));
}

std::string LocalTime::Format(DateTime moment) {
  moment = std::clamp(moment, EARLIEST, LATEST);
  // Cut to whole minutes, as the text shows it. The reading below uses the same cut offset, so
  // that the two together still name the same moment.
  const auto offset = duration_cast<minutes>(seconds(LocalParts(moment).tm_gmtoff));
  const sys_days day = floor<days>(moment + offset);
  const year_month_day date(day);
  const hh_mm_ss time(moment + offset - day);

  std::string fraction = fmt::format(".{:07}", time.subseconds().count());
  // ".2500000" becomes ".25"; in ".0000000" nothing is found, npos + 1 wraps to 0, and all of it
  // goes.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  const hh_mm_ss zone(offset);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count(), fraction,
                     zone.is_negative() ? '-' : '+', zone.hours().count(), zone.minutes().count());
}

std::optional<DateTime> LocalTime::Parse(std::string_view text) {
  if (!Matches(text.substr(0, DATE_AND_TIME.size()), DATE_AND_TIME)) return std::nullopt;
  const year_month_day date =
      year(Number(text.substr(0, 4))) / Number(text.substr(5, 2)) / Number(text.substr(8, 2));
  const hours hour(Number(text.substr(11, 2)));
  const minutes minute(Number(text.substr(14, 2)));
  const seconds second(Number(text.substr(17, 2)));
  if (!date.ok() || hour >= days(1) || minute >= hours(1) || second >= minutes(1)) return std::nullopt;

  text.remove_prefix(DATE_AND_TIME.size());
  // `TakeFraction` also shortens `text`, so the checks below see just the offset.
  const DateTime reading = sys_days(date) + hour + minute + second + TakeFraction(text);
  if (text.empty()) return FromLocalReading(reading);
  if (text == "Z") return reading;
  if ((text[0] != '+' && text[0] != '-') || !Matches(text.substr(1), OFFSET)) return std::nullopt;
  const minutes offset = hours(Number(text.substr(1, 2))) + minutes(Number(text.substr(4, 2)));
  if (offset >= days(1)) return std::nullopt;
  // A clock at +07:00 runs ahead, so 12:00 there is 05:00 UTC.
  return text[0] == '+' ? reading - offset : reading + offset;
}

}  // namespace magpie
