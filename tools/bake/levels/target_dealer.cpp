/*
 * Picks a spot for each wish, one part of the plan at a time. The world's spots are first filtered
 * for every wish; then the wishes take turns, those with the fewest fitting spots first, and each
 * takes the best score for hardness, origin, distance and chance. Targets already dealt block
 * later ones, so the turns matter. The dice are seeded from the plan, and an added, dropped or
 * reordered roll changes which places come out. Parts do not see one another's targets.
 */
#include "bake/levels/target_dealer.h"

#include <map>
#include <numeric>

#include <fmt/ranges.h>

#include "bake/pipeline/job.h"
#include "bake/worlds/dice.h"
#include "foundation/constants/level_type.h"

namespace magpie::bake {
namespace {

// Two fifths, and some more for the coarseness of the measurement and for an idle animation.
constexpr float LEAST_VISIBLE = 0.45f;
// From a tap area to the borders of its area: room for the fog's fringe, and at the top for the interface.
constexpr float BORDER_MARGIN = 1.2f;
constexpr float TOP_MARGIN = 4.2f;
constexpr float TAP_GAP = 0.1f;

// What counts in choosing among the places that fit, beside being as hard as wanted (1 for each step off).
constexpr std::array ORIGIN_BONUS{0.9f, 0.0f, -0.8f};  // By Spot::Origin.
// The distances are capped, so a weight is the most that its term can add: full spacing gains 3,
// as much as being three steps closer to the wanted hardness.
constexpr float SPREAD_WEIGHT = 3;
constexpr float KIND_SPREAD_WEIGHT = 1.2f;
constexpr float CHANCE_WEIGHT = 0.7f;
constexpr float HARDNESS_SCATTER = 0.9f;

class PartDealer {
public:
  // Each part has its own dice, so rolls in one do not disturb another. A part without an area
  // uses AREA_COUNT, which is no area's number.
  PartDealer(const World& world, Cover& cover, const LevelPlan& plan, const LevelPlan::Part& part)
      : _world(world),
        _cover(cover),
        _plan(plan),
        _part(part),
        _dice(fmt::format("{} {} {}", plan.Name(), part.area.value_or(AREA_COUNT), plan.seed)) {}

  std::vector<Target> Deal(Job& job) {
    std::vector<Options> options;
    options.reserve(_part.wishes.size());
    for (const LevelPlan::Wish& wish : _part.wishes) options.push_back(FindOptions(wish));
    // The choosiest go first, while their few places are still free.
    std::vector<size_t> turns(options.size());
    std::iota(turns.begin(), turns.end(), 0);
    // Stable, so that ties keep the order of the wishes and the result can be repeated. Wishes
    // with 8, 2 and 5 fitting spots take their turns as second, third, first.
    std::ranges::stable_sort(turns, {}, [&](size_t i) { return options[i].fitting.size(); });

    std::vector<Target> targets(options.size());
    std::set<const ObjectKind*> reported;
    for (const size_t i : turns) {
      const LevelPlan::Wish& wish = _part.wishes[i];
      if (const Target* best = Choose(options[i].fitting)) {
        // Stored twice: in _dealt for the later choices to avoid, and at the wish's own index to
        // restore the order of the plan.
        targets[i] = _dealt.emplace_back(*best);
      } else if (reported.insert(wish.kind).second) {
        // Several wishes for the same kind give one report, from the first that fails.
        job.Report(NoPlaceFor(wish, options[i]));
      }
    }
    // A wish that got no place left its slot with a null kind.
    std::erase_if(targets, [](const Target& target) { return !target.kind; });
    return targets;
  }

private:
  struct Options {
    std::vector<Target> fitting;
    std::map<std::string_view, int> misfits;  // How many spots fail for each reason.
  };

  // The whole tap area must fit into a single area; one that straddles two fails.
  bool IsClearOfBorders(const Rect& tapArea) const {
    for (int area = 0; area < AREA_COUNT; ++area) {
      Rect clear = AreaRect(area).Grown(-BORDER_MARGIN);
      // The side margin is already off the top, so only the other 3 units go: a top at 10 becomes
      // 8.8, then 5.8.
      clear.max.y -= TOP_MARGIN - BORDER_MARGIN;
      // A weekly stage asks for all the targets in view, and that includes a strip of the area below.
      if (_plan.type == LevelType::EVENT_ZEREVE && clear.max.y < AllAreasRect().Center().y) {
        // Measured from the full area again, so VIEW_BELOW replaces the top margin here and is not
        // added to it.
        clear.max.y = AreaRect(area).max.y - VIEW_BELOW;
      }
      if (clear.Contains(tapArea.min) && clear.Contains(tapArea.max)) return true;
    }
    return false;
  }

  Options FindOptions(const LevelPlan::Wish& wish) {
    const ObjectKind& kind = *wish.kind;
    Options options;
    for (const Spot& spot : _world.spots) {
      // A wish that names a spot ignores tags, yet the spot must still pass the tests below.
      // Otherwise one shared tag is enough.
      const bool isWanted = wish.spot.empty()
                                ? std::ranges::find_first_of(spot.tags, kind.tags) != spot.tags.end()
                                : spot.name == wish.spot;
      if (!isWanted || !_part.Bounds().Contains(spot.at)) continue;
      const Target target{&kind, &spot};
      // The tolerance absorbs rounding in the scaled size, so that a kind of size 1.2 still fits a
      // spot with a maximum of 1.2.
      if (std::max(kind.Size().x, kind.Size().y) > spot.maxSize * (1 + 1e-4f)) {
        ++options.misfits["too small (max)"];
      } else if (!IsClearOfBorders(target.TapArea())) {
        // Only the first failed test is counted, and the cover is measured only for spots that
        // passed size and border.
        ++options.misfits["too near the area's border"];
      } else if (const float share = _cover.VisibleShare(kind, spot); share < LEAST_VISIBLE) {
        ++options.misfits["too well covered"];
      } else if (_cover.SeemsPerched(kind, spot)) {
        ++options.misfits["on a figure or the rim of something nearer"];
      } else {
        options.fitting.push_back({&kind, &spot, share});
      }
    }
    return options;
  }

  const Target* Choose(const std::vector<Target>& fitting) {
    const float wanted = _part.hardness + _dice.Between(-HARDNESS_SCATTER, HARDNESS_SCATTER);
    const Vec2 size = _part.Bounds().Size();
    // The spacing if the targets shared the area evenly: 12 wishes on 12 by 9 units give 3.
    const float evenDistance = std::sqrt(size.x * size.y / static_cast<float>(_part.wishes.size()));
    const Target* best = nullptr;
    float bestScore = 0;
    for (const Target& target : fitting) {
      // Growing one of the two areas is enough to keep the gap. This rule is absolute; no score
      // can outweigh an overlap.
      const Rect room = target.TapArea().Grown(TAP_GAP);
      if (std::ranges::any_of(_dealt, [&](const Target& other) { return other.TapArea().Overlaps(room); }))
        continue;
      // Both distances start at their caps, so the first target dealt gets full marks for spacing
      // everywhere.
      float nearest = evenDistance;
      float nearestOfKind = size.x / 2;
      for (const Target& other : _dealt) {
        const float distance = Distance(target.spot->at, other.spot->at);
        nearest = std::min(nearest, distance);
        if (other.kind == target.kind) nearestOfKind = std::min(nearestOfKind, distance);
      }
      // With no origin bonus, hardness 2.4 where 2 is wanted, a neighbour at half the even
      // distance, none of its kind and a roll of 0.35, the score is 0 - 0.4 + 1.5 + 1.2 + 0.35 =
      // 2.65.
      const float score = ORIGIN_BONUS[static_cast<size_t>(target.spot->origin)] -
                          std::abs(target.Hardness() - wanted) + SPREAD_WEIGHT * nearest / evenDistance +
                          KIND_SPREAD_WEIGHT * nearestOfKind / (size.x / 2) + _dice.Between(0, CHANCE_WEIGHT);
      if (!best || score > bestScore) {
        best = &target;
        bestScore = score;
      }
    }
    // Null when nothing fits or all is taken; otherwise it points into the caller's vector.
    return best;
  }

  BakeError NoPlaceFor(const LevelPlan::Wish& wish, const Options& options) const {
    // Called only after Choose found nothing, so all the fitting spots were blocked by dealt
    // targets.
    std::string reasons = fmt::format("{} taken by or too near other targets", options.fitting.size());
    for (const auto& [reason, count] : options.misfits) reasons += fmt::format(", {} {}", count, reason);
    const std::string wanted = wish.spot.empty()
                                   ? fmt::format("tagged {}", fmt::join(wish.kind->tags, " or "))
                                   : fmt::format("named {}", wish.spot);
    return {
        _part.where,     "{} has no place left for {}. Of the area's spots {}: {}. Add spots, or tags in {}",
        _plan.Name(),    wish.kind->name,
        wanted,          reasons,
        wish.kind->where};
  }

  const World& _world;
  Cover& _cover;
  const LevelPlan& _plan;
  const LevelPlan::Part& _part;
  Dice _dice;
  std::vector<Target> _dealt;
};

}  // namespace

float Target::Hardness() const {
  // A spot's own hardness wins. Otherwise a share of 1 gives 1, 0.725 gives 2 and the least
  // allowed, 0.45, gives 3.
  return spot->hardness.value_or(Lerp(1.0f, 3.0f, (1 - visibleShare) / (1 - LEAST_VISIBLE)));
}

std::vector<Target> DealTargets(Job& job, const World& world, Cover& cover, const LevelPlan& plan) {
  std::vector<Target> targets;
  for (const LevelPlan::Part& part : plan.parts) {
    std::ranges::copy(PartDealer(world, cover, plan, part).Deal(job), std::back_inserter(targets));
  }
  return targets;
}

}  // namespace magpie::bake
