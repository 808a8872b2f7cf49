// How a language and region write numbers and dates: the device's culture, which need not be the language
// that the game is played in. A name that ICU does not know gives the forms of its root culture.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace magpie {

class Culture {
public:
  // Takes a POSIX name or a language tag: "de_DE.UTF-8", "zh-Hant-TW". "", "C", "POSIX" and a name that ICU
  // cannot parse at all are US English.
  explicit Culture(std::string_view name);

  // Up to 15 significant digits and no grouping: "1234,5".
  // The text replaces what is in the buffer, which is returned.
  std::string& FormatNumber(double value, std::string& buffer) const;
  // The short date with a full year and the time with seconds: "15.01.2027, 13:05:00". The time is what a
  // wall clock shows, counted from 1970-01-01 00:00; no time zone is applied.
  std::string FormatDateTime(std::chrono::milliseconds wallTime) const;

private:
  std::string _name;
};

}  // namespace magpie
