/*
 * Draws an SVG and reads its data- attributes into the fields of an AtlasSprite. An absent
 * attribute leaves the default, and a malformed one throws. Positions and borders are written in
 * the SVG's own units and converted here.
 */
#include "bake/atlases/atlas_sprite.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "bake/pictures/svg.h"
#include "bake/pipeline/words.h"

namespace magpie::bake {
namespace {

float ReadPositive(const Svg& svg, std::string_view attribute, float fallback) {
  const std::optional<std::string> text = svg.Attribute(attribute);
  const float value = text ? ParseNumber(*text) : fallback;
  if (value <= 0) throw std::runtime_error(fmt::format("{} must be above 0", attribute));
  return value;
}

// The text counts y downwards from the top of the view box, the sprite upwards from the bottom. In
// a 100 x 200 picture that starts at 0 0, "50 150" becomes 0.5 0.25.
Vec2 ReadPivot(const Svg& svg, std::string_view text) {
  const std::vector<float> point = ParseNumbers(text);
  if (point.size() != 2) throw std::runtime_error("data-pivot takes \"x y\"");
  const Vec2 share = (Vec2(point[0], point[1]) - svg.ViewBox().min) / svg.Size();
  return {share.x, 1 - share.y};
}

Sprite::Border ReadBorder(const Svg& svg, std::string_view text, float scale) {
  std::vector<float> sides = ParseNumbers(text);
  if (sides.size() == 1) sides.push_back(sides[0]);
  // "10 20" becomes 10 20 10 20: 10 for left and right, 20 for top and bottom.
  if (sides.size() == 2) sides = {sides[0], sides[1], sides[0], sides[1]};
  if (sides.size() != 4) {
    throw std::runtime_error(R"(data-border takes "all", "sides ends" or "left top right bottom")");
  }
  // Checked before scaling, in the same units as the size. Opposite borders may meet but not
  // cross.
  if (std::ranges::min(sides) < 0 || sides[0] + sides[2] > svg.Size().x ||
      sides[1] + sides[3] > svg.Size().y) {
    throw std::runtime_error("data-border does not fit into the picture");
  }
  return {sides[0] * scale, sides[1] * scale, sides[2] * scale, sides[3] * scale};
}

}  // namespace

AtlasSprite AtlasSprite::FromSvg(std::string name, const Svg& svg) {
  const float scale = ReadPositive(svg, "data-scale", 1);
  AtlasSprite sprite{std::move(name), svg.Render(scale)};
  // Drawing at twice the scale also doubles the pixels per unit, from 100 to 200 by default, so
  // data-scale adds detail without changing the sprite's size in the scene.
  sprite.pixelsPerUnit = scale * ReadPositive(svg, "data-ppu", sprite.pixelsPerUnit);
  if (const auto pivot = svg.Attribute("data-pivot")) sprite.pivot = ReadPivot(svg, *pivot);
  if (const auto border = svg.Attribute("data-border")) sprite.border = ReadBorder(svg, *border, scale);
  return sprite;
}

}  // namespace magpie::bake
