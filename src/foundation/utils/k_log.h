// The game's way to the platform log. Callers put their own bracket tag in front, such as "[ADS] ".
// A text alone is written unchanged; with arguments it is a format: KLog::Log("Level {0} won", id).
#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/core/log.h"

namespace magpie {

class KLog {
public:
  static void Log(std::string_view content) { magpie::Log::Info(content); }
  static void LogWarning(std::string_view content) { magpie::Log::Warning(content); }
  static void LogError(std::string_view content) { magpie::Log::Error(content); }

  template <class First, class... Rest>
  static void Log(fmt::format_string<const First&, const Rest&...> format, const First& first,
                  const Rest&... rest) {
    Log(fmt::format(format, first, rest...));
  }
  template <class First, class... Rest>
  static void LogWarning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                         const Rest&... rest) {
    LogWarning(fmt::format(format, first, rest...));
  }
  template <class First, class... Rest>
  static void LogError(fmt::format_string<const First&, const Rest&...> format, const First& first,
                       const Rest&... rest) {
    LogError(fmt::format(format, first, rest...));
  }
};

}  // namespace magpie
