/*
 * Paints a rectangle with a round hole as two rings of four-sided polygons around the node's
 * origin. The inner ring fades from clear to the full colour, and the outer one carries that
 * colour past the rectangle, where the clip cuts it.
 */
#include "engine/scene/sprite_mask.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/scene/renderer.h"

namespace magpie {
namespace {

constexpr int SECTORS = 64;
constexpr float CLEAR_RADIUS = 0.5f;
constexpr float COVERED_RADIUS = 0.58f;

}  // namespace

void SpriteMask::FillAround(const DrawContext& context, const Rect& screenRect, Color color) const {
  const Affine toScreen = context.worldToScreen * GetNode().LocalToWorld();
  // Pixels a unit along the more squeezed axis: of 200 and 50 it is 50. Below 1 the hole is
  // dropped, which also keeps a zero scale out of the division for the far radius.
  const float smallestScale = std::min(Length(toScreen.xAxis), Length(toScreen.yAxis));
  if (smallestScale < 1) {
    context.list.AddRect(screenRect, {}, color);
    return;
  }
  // Far enough that the rays leave the rectangle, which then cuts them off.
  const float farRadius =
      COVERED_RADIUS +
      (Distance(toScreen.origin, screenRect.Center()) + Length(screenRect.Size())) / smallestScale;

  const PackedColor cover = Pack(color);
  const auto corner = [&](int sector, float radius, PackedColor shade) {
    // The remainder makes sector 64 the same point as sector 0, so the ring closes exactly.
    const float angle = 360 * RADIANS_PER_DEGREE * static_cast<float>(sector % SECTORS) / SECTORS;
    return Vertex{toScreen.Point(Vec2(std::cos(angle), std::sin(angle)) * radius), Vec2(0), shade};
  };
  const auto addBand = [&](int sector, float inner, PackedColor innerShade, float outer) {
    context.list.AddPolygon(
        {}, std::array{corner(sector, inner, innerShade), corner(sector, outer, cover),
                       corner(sector + 1, outer, cover), corner(sector + 1, inner, innerShade)});
  };

  context.list.SetClip(screenRect);
  for (int sector = 0; sector < SECTORS; ++sector) {
    addBand(sector, CLEAR_RADIUS, 0, COVERED_RADIUS);
    addBand(sector, COVERED_RADIUS, cover, farRadius);
  }
  context.list.SetClip(std::nullopt);
}

}  // namespace magpie
