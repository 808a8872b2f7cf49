// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace magpie {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }

  // Reads "#RGB", "#RRGGBB" or "#RRGGBBAA"; anything else gives nothing.
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace magpie
