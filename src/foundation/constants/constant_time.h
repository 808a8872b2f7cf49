// Lengths of time, fixed dates and the patterns of countdown texts.
#pragma once

#include <chrono>
#include <string_view>

namespace magpie {

struct ConstantTime {
  static constexpr int SECOND_OF_DAY = 86400;
  static constexpr int SECOND_OF_HOUR = 3600;
  static constexpr int SECOND_OF_MINUTE = 60;
  static constexpr int SYNC_TIME_INTERVAL = 300;

  static constexpr std::chrono::year_month_day TimeBase = std::chrono::year(1970) / 1 / 1;
  static constexpr std::chrono::year_month_day TimeDefaultMin = std::chrono::year(2020) / 1 / 1;

  // d is whole days; hh, mm and ss have two digits each; text in single quotes stands as it is.
  static constexpr std::string_view FORMAT_MINUTE_SECOND = "mm':'ss";
  static constexpr std::string_view FORMAT_HOUR_MINUTE_SECOND = "hh':'mm':'ss";
  static constexpr std::string_view FORMAT_DAY_HOUR_MINUTE_SECOND = "d'd:'hh'h:'mm'm'";
};

}  // namespace magpie
