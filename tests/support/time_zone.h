// Sets the process's time zone for as long as it lives.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace magpie {

class TimeZone {
public:
  // Rules rather than names, so that no zone database is needed.
  static constexpr const char* THAILAND = "<+07>-7";
  static constexpr const char* NEWFOUNDLAND = "NST3:30NDT,M3.2.0,M11.1.0";

  explicit TimeZone(const char* rule) {
    if (const char* previous = std::getenv("TZ")) _previous = previous;
    setenv("TZ", rule, 1);
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;
  ~TimeZone() {
    _previous ? setenv("TZ", _previous->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

private:
  std::optional<std::string> _previous;
};

}  // namespace magpie
