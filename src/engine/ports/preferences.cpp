#include "engine/ports/preferences.h"

#include <charconv>

namespace magpie {

int Preferences::GetInt(std::string_view key, int fallback) const {
  const std::string text = GetString(key).value_or("");
  const char* end = text.data() + text.size();
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? value : fallback;
}

}  // namespace magpie
