// The marks that spreadsheet exports use.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace magpie {

struct CsvDownloaderUtils {
  static constexpr std::string_view Comment = "$";
  static constexpr std::string_view IndexDelimiter = ":";
  static constexpr std::string_view SheetNameDelimiter = ".";
  static constexpr std::array IndexDelimiterArray{IndexDelimiter};

  // What stands before and after the first "."; the results point into the name.
  static constexpr std::pair<std::string_view, std::optional<std::string_view>> ParseSheetName(
      std::string_view name) {
    const std::size_t at = name.find(SheetNameDelimiter);
    if (at == std::string_view::npos) {
      return {name, std::nullopt};
    }
    return {name.substr(0, at), name.substr(at + SheetNameDelimiter.size())};
  }
};

}  // namespace magpie
