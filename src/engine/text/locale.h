// A language that the game can be played in. The texts live as long as the program.
#pragma once

#include <string_view>

namespace magpie {

struct Locale {
  // "English (en)": the language with its code in parentheses. Saves store it, so it never changes.
  std::string_view Name;
  // "en", "zh-Hant": also the heading of the language's column in a string table.
  std::string_view Code;

  bool operator==(const Locale&) const = default;
};

}  // namespace magpie
