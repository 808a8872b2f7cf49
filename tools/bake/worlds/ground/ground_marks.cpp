/*
 * Lays a grid over each coat that has marks, throws one mark into each cell and keeps those whose
 * corners all lie where the coat shows.
 */
#include "bake/worlds/ground/ground_marks.h"

#include "bake/worlds/dice.h"
#include "bake/worlds/world.h"

namespace magpie::bake {

void AddGroundMarks(World& world) {
  constexpr float USUAL_CELL = 1.7f;  // One mark in a square of this side.
  constexpr float MARGIN = 0.06f;
  constexpr float CELL_MARGIN = 0.12f;  // In cells; keeps neighbours apart.
  for (const Ground::Coat& coat : world.ground.Coats()) {
    const std::vector<const Picture*>& marks = coat.paint.marks;
    if (marks.empty()) continue;
    const Rect bounds = coat.region.Bounds();
    // Density counts marks by area: 4 halves the side to 0.85.
    const float cell = USUAL_CELL / std::sqrt(coat.paint.markDensity);
    // CoatAt skips translucent coats, so for such a coat the top one lies below it, and Contains
    // must confirm the point.
    const auto shows = [&](Vec2 point) {
      const Ground::Coat* top = world.ground.CoatAt(point);
      return top && top <= &coat && coat.region.Contains(point);
    };

    Dice dice(ToString(bounds.min));
    for (int row = 0; static_cast<float>(row) * cell < bounds.Height(); ++row) {
      for (int column = 0; static_cast<float>(column) * cell < bounds.Width(); ++column) {
        const Vec2 corner = bounds.min + Vec2(column, row) * cell;
        Prop mark;
        // Thrown before the test, so a rejected mark does not shift the throws of later ones.
        mark.picture = marks[dice.Index(marks.size())];
        mark.transform.origin = dice.Inside(Rect{corner, corner + cell}.Grown(-CELL_MARGIN * cell));
        mark.transform.xAxis.x = dice.Index(2) == 0 ? 1 : -1;
        mark.depth.layer = Depth::Layer::Mark;
        if (std::ranges::all_of(Corners(mark.Bounds().Grown(MARGIN)), shows)) world.props.push_back(mark);
      }
    }
  }
}

}  // namespace magpie::bake
