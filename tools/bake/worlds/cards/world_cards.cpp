/*
 * Turns a card's size in pixels into a view of the world, held inside the given limits, and has
 * PaintWorld paint it.
 */
#include "bake/worlds/cards/world_cards.h"

#include "bake/worlds/cards/world_painter.h"

namespace magpie::bake {
namespace {

constexpr Vec2 LEVEL_CARD_PIXELS{940, 400};
constexpr Vec2 AREA_CARD_PIXELS{800, 500};
// A level card thus shows 940 / 45 by 400 / 45, or about 20.9 by 8.9 units.
constexpr float PIXELS_PER_UNIT = 45;

}  // namespace

Bitmap PaintLevelCard(Job& job, const World& world, Vec2 focus) {
  return PaintWorld(job, world, ViewAround(focus, LEVEL_CARD_PIXELS / PIXELS_PER_UNIT, AllAreasRect()),
                    PIXELS_PER_UNIT);
}

Bitmap PaintAreaCard(Job& job, const World& world, int area) {
  const Rect view = ViewAround(world.areaFocus[area], AREA_CARD_PIXELS / PIXELS_PER_UNIT, AreaRect(area));
  return PaintWorld(job, world, view, PIXELS_PER_UNIT);
}

}  // namespace magpie::bake
