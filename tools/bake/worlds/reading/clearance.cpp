/*
 * Decides by rectangles and distances alone. The constructor reserves the bounds of solid props
 * and the room round each spot, and nothing is added to that list afterwards. Claim tests the
 * ground, then the reserved rectangles, then the distance to earlier filler, and it records a
 * piece only when all three tests pass.
 */
#include "bake/worlds/reading/clearance.h"

namespace magpie::bake {
namespace {

// The room kept round a hiding place.
constexpr Rect SPOT_ROOM{{-0.4f, 0}, {0.4f, 0.8f}};
// Pictures seldom fill the corners of their bounds, so those may overlap by this share.
constexpr float LOOSE_SHARE = 0.1f;

// Takes a tenth off each side, so bounds 2 wide leave a core 1.6 wide.
Rect Core(const Rect& bounds) {
  return Rect::FromCenter(bounds.Center(), bounds.Size() * (1 - 2 * LOOSE_SHARE));
}

}  // namespace

Clearance::Clearance(const World& world) : _ground(world.ground) {
  for (const Prop& prop : world.props) {
    if (prop.IsSolid()) _reserved.push_back(prop.Bounds());
  }
  for (const Spot& spot : world.spots)
    _reserved.push_back({spot.at + SPOT_ROOM.min, spot.at + SPOT_ROOM.max});
}

bool Clearance::IsOn(Vec2 point, std::span<const std::string> surfaces) const {
  return std::ranges::find(surfaces, _ground.SurfaceAt(point)) != surfaces.end();
}

bool Clearance::Claim(Vec2 at, std::span<const Prop> props, std::span<const std::string> surfaces,
                      float spacing) {
  constexpr float FOOT_DEPTH = 0.2f;
  std::optional<Rect> whole;
  for (const Prop& prop : props) {
    if (prop.IsSolid()) whole = prop.Bounds().Union(whole.value_or(prop.Bounds()));
  }
  // Without a solid prop, as when only spots were placed, the piece claims the room of a spot.
  const Rect bounds = whole.value_or(Rect{at + SPOT_ROOM.min, at + SPOT_ROOM.max});
  const Rect core = Core(bounds);

  const Rect foot{{core.min.x, at.y - FOOT_DEPTH}, {core.max.x, at.y + FOOT_DEPTH}};
  if (!std::ranges::all_of(Corners(foot), [&](Vec2 corner) { return IsOn(corner, surfaces); })) return false;
  if (std::ranges::any_of(_reserved, [&](const Rect& other) { return other.Overlaps(core); })) return false;
  // The least distance is `spacing` times the mean of both widths: widths 1 and 3 with spacing 1
  // need 2 units.
  const bool isCrowded = std::ranges::any_of(_filler, [&](const Filler& other) {
    return Distance(at, other.at) < spacing * (bounds.Width() + other.bounds.Width()) / 2;
  });
  if (isCrowded) return false;
  _filler.push_back({at, bounds});
  return true;
}

}  // namespace magpie::bake
