/*
 * Judges a target at a spot by testing points of its picture against the pictures drawn in front.
 * The constructor sorts out the props that matter and inverts their transforms once, so that each
 * later test only maps a point. Answers are kept by the addresses of kind and spot, so both must
 * stay where they are while the Cover is in use.
 */
#include "bake/levels/cover.h"

#include "bake/worlds/perching.h"

namespace magpie::bake {

Cover::Cover(const World& world) {
  for (const Prop& prop : world.props) {
    // The lists keep the order of `world.props`. The binary searches below rely on that order
    // rising by `sortingOrder`.
    if (prop.depth.layer == Depth::Layer::Standing)
      _screens.push_back({&prop, prop.Bounds(), prop.transform.Inverse()});
    if (prop.isFigure && prop.IsSolid()) _figures.push_back({&prop, prop.Bounds(), prop.transform.Inverse()});
  }
}

// Points all over what is drawn of an object at the origin.
const std::vector<Vec2>& Cover::Samples(const ObjectKind& kind) {
  constexpr int GRID = 20;
  const auto [entry, isNew] = _samples.try_emplace(&kind);
  const Rect& bounds = kind.picture->Bounds();
  for (int cell = 0; isNew && cell < GRID * GRID; ++cell) {
    const int row = cell / GRID;
    // The centre of the cell: the first column lies at 0.5 / 20 = 0.025 of the width. Points in
    // see-through places are dropped, so at most 400 remain.
    const Vec2 point = bounds.min + bounds.Size() * (Vec2(cell % GRID, row) + 0.5f) / float{GRID};
    if (kind.picture->Covers(point)) entry->second.push_back(kind.Placement().Point(point));
  }
  return entry->second;
}

float Cover::VisibleShare(const ObjectKind& kind, const Spot& spot) {
  const auto [entry, isNew] = _shares.try_emplace({&kind, &spot});
  if (!isNew) return entry->second;

  const Vec2 position = kind.PositionAt(spot);
  const Rect bounds = Rect::FromCenter(position, kind.Size());
  std::vector<Vec2> visible = Samples(kind);
  // At least 1, so that a picture without a single sample yields a share of 0 instead of dividing
  // by zero.
  const size_t all = std::max<size_t>(visible.size(), 1);
  // A screen with the same order as the spot counts as in front of it.
  const auto nearer = std::ranges::partition_point(
      _screens, [&](const Screen& screen) { return screen.prop->sortingOrder < spot.sortingOrder; });
  for (const Screen& screen : std::span(nearer, _screens.end())) {
    if (!screen.bounds.Overlaps(bounds)) continue;
    // A hidden point is erased at once, so overlapping screens cannot count it twice. If 75 of 300
    // points are left, the share is 0.25.
    std::erase_if(visible, [&](Vec2 sample) {
      return screen.prop->picture->Covers(screen.toPicture.Point(position + sample));
    });
  }
  return entry->second = static_cast<float>(visible.size()) / static_cast<float>(all);
}

bool Cover::SeemsPerched(const ObjectKind& kind, const Spot& spot) {
  const auto [entry, isNew] = _perches.try_emplace({&kind, &spot});
  if (!isNew) return entry->second;

  // The automatic spots were made for a target of the usual size, and this one may be larger.
  const Vec2 size = kind.Size();
  const auto isOnFigure = [&](const Screen& figure) {
    return SeemsOnFigure(*figure.prop, figure.bounds, spot.at, size);
  };
  // Figures are tested whatever their order, so one behind the spot counts as well.
  if (!spot.IsByHand() && std::ranges::any_of(_figures, isOnFigure)) {
    return entry->second = true;
  }
  const auto nearer = std::ranges::partition_point(
      _screens, [&](const Screen& screen) { return screen.prop->sortingOrder < spot.sortingOrder; });
  return entry->second = std::any_of(nearer, _screens.end(), [&](const Screen& screen) {
           const Prop& prop = *screen.prop;
           // For a spot placed by hand, a figure is passed over if its nearness equals the spot's
           // `carrier`. For an automatic spot every screen in front matters.
           const bool matters = spot.IsByHand() ? prop.isFigure && spot.carrier != prop.depth.nearness : true;
           return matters && SeemsOnRim(prop, spot.at, size);
         });
}

}  // namespace magpie::bake
