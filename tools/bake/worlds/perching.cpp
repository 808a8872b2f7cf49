#include "bake/worlds/perching.h"

#include <algorithm>
#include <array>

namespace magpie::bake {
namespace {

// How far under a thing's foot an outline still seems to carry it.
constexpr float UNDER_FOOT = 0.3f;
// An outline that crosses a thing below this share of its height seems to carry it; higher up, it hides it.
constexpr float LOWEST_PART = 0.4f;
// Up to this height a picture is low enough for a thing on the ground close behind it to seem to stand there:
// a crate, a bush, a fence. The top of anything taller is no place to be, nor is any part of a figure.
constexpr float LOW = 1.5f;
// Where across its width a thing's foot is looked at, as shares of its half width.
constexpr std::array FOOT_COLUMNS{-0.5f, 0.0f, 0.5f};
// Where a figure is looked for under a thing's foot, as shares of UNDER_FOOT.
constexpr std::array UNDER_ROWS{0.1f, 0.4f, 0.7f, 1.0f};
// Where an outline is looked for, from UNDER_FOOT below the foot (0) up to its lowest part (1).
constexpr std::array RIM_ROWS{0.0f, 0.25f, 0.5f, 0.75f};

}  // namespace

Rect RoomAt(Vec2 at, Vec2 size) {
  return {{at.x - size.x / 2, at.y}, {at.x + size.x / 2, at.y + size.y}};
}

bool SeemsOnFigure(const Prop& figure, const Rect& bounds, Vec2 at, Vec2 size) {
  if (bounds.Overlaps(RoomAt(at, size))) return true;
  if (!bounds.Overlaps(RoomAt(at - Vec2(0, UNDER_FOOT), {size.x, UNDER_FOOT}))) return false;
  const Affine toPicture = figure.transform.Inverse();
  return std::ranges::any_of(FOOT_COLUMNS, [&](float column) {
    return std::ranges::any_of(UNDER_ROWS, [&](float row) {
      return figure.picture->Covers(toPicture.Point({at.x + column * size.x / 2, at.y - row * UNDER_FOOT}));
    });
  });
}

bool SeemsOnRim(const Prop& nearer, Vec2 at, Vec2 size) {
  const float lowest = size.y * LOWEST_PART;
  Rect band{{at.x - size.x / 2, at.y - UNDER_FOOT}, {at.x + size.x / 2, at.y + lowest}};
  if (!nearer.isFigure) band.min.y = std::max(band.min.y, nearer.transform.origin.y + LOW);
  if (band.IsEmpty()) return false;
  if (!nearer.Bounds().Overlaps(band)) return false;
  const Affine toPicture = nearer.transform.Inverse();
  const auto covers = [&](Vec2 point) { return nearer.picture->Covers(toPicture.Point(point)); };
  return std::ranges::any_of(FOOT_COLUMNS, [&](float column) {
    const float x = at.x + column * size.x / 2;
    return !covers({x, at.y + lowest}) && std::ranges::any_of(RIM_ROWS, [&](float row) {
      return covers({x, Lerp(band.min.y, band.max.y, row)});
    });
  });
}

}  // namespace magpie::bake
