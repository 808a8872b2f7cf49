// Reads a number in the same way whatever the device's language.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace magpie {

// Nothing unless the whole text is one finite number that fits the type.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace magpie
