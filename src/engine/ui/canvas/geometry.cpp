/*
 * Reads points and insets from attributes, trying the named or four-number form first and a Vec2
 * after that.
 */
#include "engine/ui/canvas/geometry.h"

#include <array>

#include "engine/assets/attributes.h"

namespace magpie {

std::optional<Vec2> Alignment::Parse(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Vec2>, 9> POINTS{{
      {"top-left", TOP_LEFT},
      {"top", TOP},
      {"top-right", TOP_RIGHT},
      {"left", LEFT},
      {"center", CENTER},
      {"right", RIGHT},
      {"bottom-left", BOTTOM_LEFT},
      {"bottom", BOTTOM},
      {"bottom-right", BOTTOM_RIGHT},
  }};
  for (const auto& [word, point] : POINTS) {
    if (word == name) return point;
  }
  return std::nullopt;
}

Vec2 Alignment::Read(const Attributes& attributes, std::string_view name, Vec2 fallback) {
  // Text that is none of the nine names gives nothing here and is read as a Vec2 instead.
  const std::optional<Vec2> named = Parse(attributes.GetString(name));
  return named ? *named : attributes.GetVec2(name, fallback);
}

Insets Insets::Read(const Attributes& attributes, std::string_view name) {
  const std::vector<float> sides = attributes.GetFloats(name);
  // "1 2 3 4" means left 1, top 2, right 3, bottom 4 and is stored as {1, 4} and {3, 2}. With any
  // other count, the Vec2 serves both corners.
  if (sides.size() == 4) return {{sides[0], sides[3]}, {sides[2], sides[1]}};
  const Vec2 both = attributes.GetVec2(name);
  return {both, both};
}

}  // namespace magpie
