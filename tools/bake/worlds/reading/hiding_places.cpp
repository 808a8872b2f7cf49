#include "bake/worlds/reading/hiding_places.h"

#include "bake/worlds/dice.h"
#include "bake/worlds/perching.h"
#include "bake/worlds/world.h"

namespace magpie::bake {
namespace {

// A smaller prop would seem to be hiding in front of the target.
constexpr Vec2 SMALLEST_COVER{0.7f, 0.6f};
// What a target of the usual size fills, above its spot.
constexpr Vec2 TARGET_SIZE{0.7f, 0.75f};
// How far behind a prop a target stands, and at what height the prop's outline is looked for.
constexpr float BEHIND = 0.22f;
constexpr float PEEP_HEIGHT = 0.55f;
// How far outside the outline a target's middle is: one that peeps out, and one that lies in the open.
constexpr float PEEP_OUT = 0.08f;
constexpr float BESIDE = 0.6f;
// A target needs this much of one surface on every side, or it would hang over a bank.
constexpr float FOOTING = 0.25f;
constexpr float OPEN_GROUND_CELL = 1.8f;

// The outermost point of the prop at a target's height, on the left (-1) or the right (1).
std::optional<float> Flank(const Prop& prop, float side) {
  constexpr int STEPS = 60;
  const Rect bounds = prop.Bounds();
  const Affine toPicture = prop.transform.Inverse();
  for (int step = 0; step <= STEPS; ++step) {
    const float x = bounds.Center().x + side * bounds.Width() * (0.5f - static_cast<float>(step) / STEPS);
    if (prop.picture->Covers(toPicture.Point({x, prop.transform.origin.y + PEEP_HEIGHT}))) return x;
  }
  return std::nullopt;
}

bool IsSmall(const Rect& bounds) {
  return bounds.Width() < SMALLEST_COVER.x || bounds.Height() < SMALLEST_COVER.y;
}

// Whether a target at that point would seem to be on the prop or part of it, rather than on the ground.
bool Spoils(const Prop& prop, const Rect& bounds, Vec2 at) {
  if (prop.isFigure) return SeemsOnFigure(prop, bounds, at, TARGET_SIZE);
  if (prop.depth >= Depth{.nearness = -at.y}) return SeemsOnRim(prop, at, TARGET_SIZE);
  if (!bounds.Overlaps(RoomAt(at, TARGET_SIZE))) return false;
  return (prop.offersCover && IsSmall(bounds)) || prop.picture->Covers(prop.transform.Inverse().Point(at));
}

bool HasFooting(const Ground& ground, Vec2 at) {
  const std::string& surface = ground.SurfaceAt(at);
  return surface != "edge" && std::ranges::all_of(Corners(Rect{at, at}.Grown(FOOTING)), [&](Vec2 corner) {
           return ground.SurfaceAt(corner) == surface;
         });
}

}  // namespace

void AddHidingPlaces(World& world) {
  std::vector<std::pair<Rect, const Prop*>> solids;
  for (const Prop& prop : world.props) {
    if (prop.IsSolid()) solids.emplace_back(prop.Bounds(), &prop);
  }
  const auto isSpoilt = [&](Vec2 at) {
    return std::ranges::any_of(solids,
                               [&](const auto& solid) { return Spoils(*solid.second, solid.first, at); });
  };
  const auto add = [&](Vec2 at, Spot::Origin origin = Spot::Origin::ByProp) {
    if (!AllAreasRect().Contains(at) || !HasFooting(world.ground, at) || isSpoilt(at)) return;
    Spot& spot = world.spots.emplace_back();
    spot.at = at;
    spot.origin = origin;
    spot.depth.nearness = -at.y;
  };
  for (const Prop& prop : world.props) {
    const Rect bounds = prop.Bounds();
    if (!prop.offersCover || prop.isFigure || IsSmall(bounds)) continue;
    const float foot = prop.transform.origin.y;
    for (const float side : {-1.0f, 1.0f}) {
      if (const auto flank = Flank(prop, side)) add({*flank + side * PEEP_OUT, foot + BEHIND});
    }
    const bool isMirrored = prop.transform.xAxis.x < 0;
    add({isMirrored ? bounds.min.x - BESIDE : bounds.max.x + BESIDE, foot - BEHIND});
  }

  Dice dice("open ground");
  const Rect whole = AllAreasRect();
  for (int row = 0; static_cast<float>(row) * OPEN_GROUND_CELL < whole.Height(); ++row) {
    for (int column = 0; static_cast<float>(column) * OPEN_GROUND_CELL < whole.Width(); ++column) {
      const Vec2 corner = whole.min + Vec2(column, row) * OPEN_GROUND_CELL;
      add(dice.Inside({corner, corner + OPEN_GROUND_CELL}), Spot::Origin::OpenGround);
    }
  }

  for (Spot& spot : world.spots) {
    if (!spot.tags.empty()) continue;
    spot.tags.push_back(world.ground.SurfaceAt(spot.at));
    // Nothing can be put down on water or on the face of a wall.
    if (spot.tags.front() != "water" && spot.tags.front() != "wall") spot.tags.emplace_back("ground");
  }
}

}  // namespace magpie::bake
