/*
 * Compares a finished plan with the rules for its type and with the scenery of its world. The
 * checks only read the plan and the world and hand each breach to the job separately, so they do
 * not depend on one another's order. Most of them start from Count, which turns the wishes of some
 * parts into a number per kind.
 */
#include "bake/levels/level_rules.h"

#include <map>

#include "bake/pipeline/job.h"
#include "foundation/constants/level_type.h"

namespace magpie::bake {
namespace {

constexpr std::array<size_t, AREA_COUNT> STORY_TARGETS{20, 30, 50, 75};

// Sorting by id instead of by address keeps the reports in the same order from run to run.
struct ById {
  bool operator()(const ObjectKind* a, const ObjectKind* b) const { return a->id < b->id; }
};
using Counts = std::map<const ObjectKind*, int, ById>;

Counts Count(std::span<const LevelPlan::Part> parts) {
  Counts counts;
  for (const LevelPlan::Part& part : parts) {
    for (const LevelPlan::Wish& wish : part.wishes) ++counts[wish.kind];
  }
  return counts;
}

// The target list shows the kinds with the fewest missing first, and must lead with what can be found now.
void CheckStory(Job& job, const LevelPlan& plan) {
  for (size_t area = 0; area < plan.parts.size(); ++area) {
    const LevelPlan::Part& part = plan.parts[area];
    // `area` also indexes STORY_TARGETS, so a story plan may not have more parts than that has
    // entries. ReadPlan sees to it.
    if (part.wishes.size() != STORY_TARGETS[area]) {
      job.Report(BakeError(part.where, "area {} of a story map hides {} targets, not {}", area,
                           STORY_TARGETS[area], part.wishes.size()));
    }
    // Empty for the first area. `most` is then the end, and neither comparison below applies.
    const Counts earlier = Count(std::span(plan.parts).first(area));
    const auto most = std::ranges::max_element(earlier, {}, &Counts::value_type::second);
    for (const auto& [kind, count] : Count({&part, 1})) {
      if (earlier.contains(kind)) {
        job.Report(BakeError(part.where, "{} is also in an earlier area; a kind stays in one", kind->name));
      } else if (most != earlier.end() && count <= most->second) {
        job.Report(BakeError(part.where, "{}*{} must be more than {}*{} of an earlier area", kind->name,
                             count, most->first->name, most->second));
      }
    }
  }
}

void CheckPairs(Job& job, const LevelPlan& plan) {
  // Counted over the whole plan, so the copies of a kind may be spread over its parts.
  for (const auto& [kind, count] : Count(plan.parts)) {
    if (count % 2 != 0)
      job.Report(BakeError(plan.where, "{}*{}: a match level needs an even number", kind->name, count));
  }
}

void CheckLookalikes(Job& job, const World& world, const LevelPlan& plan) {
  // With a single part, first and last are the same and the union is simply its bounds. The plan
  // must have at least one part.
  const Rect inView = InViewFrom(plan.parts.front().Bounds().Union(plan.parts.back().Bounds()));
  std::map<std::string, const Prop*> shown;
  for (const Prop& prop : world.props) {
    if (!prop.IsSolid() || !prop.Bounds().Overlaps(inView)) continue;
    // `emplace` keeps the first prop that shows a name, so a report points to that one even if
    // several show it.
    for (const std::string& source : prop.picture->Shows()) shown.emplace(PictureName(source), &prop);
  }
  std::map<const Picture*, const ObjectKind*> targets;
  for (const auto& [kind, count] : Count(plan.parts)) {
    // Keyed by picture, so two kinds with different ids but one picture collide here.
    if (const auto [twin, isNew] = targets.emplace(kind->picture, kind); !isNew) {
      job.Report(BakeError(plan.where, "{} and {} have the same picture", kind->name, twin->second->name));
    }
    // Runs once for each kind, so ten copies of a target give one report per lookalike, not ten.
    for (const std::string& name : kind->lookalikes) {
      const auto found = shown.find(name);
      if (found == shown.end()) continue;
      const Prop& prop = *found->second;
      job.Report(BakeError(plan.where, "{} hides {}, but the scenery shows {} at {} ({}); change one of them",
                           plan.Name(), kind->name, name, ToString(prop.transform.origin), prop.where));
    }
  }
}

// A player looking for a target would take the same thing worn or carried by a figure for it. That matters
// only while the target's own area is played.
void CheckFigures(Job& job, const World& world, const LevelPlan& plan) {
  for (const LevelPlan::Part& part : plan.parts) {
    // Worked out for each part alone, unlike in CheckLookalikes: a figure out of view from the
    // target's own area is no conflict, even if another area shows it.
    const Rect inView = InViewFrom(part.Bounds());
    std::map<std::string, const Prop*> shown;
    for (const Prop& prop : world.props) {
      if (!prop.isFigure || !prop.Bounds().Overlaps(inView)) continue;
      // Each figure's picture needs an entry in `world.figures`, since `at` does not supply an
      // empty one.
      for (const std::string& name : world.figures.at(PictureName(prop.picture->Source())))
        shown.emplace(name, &prop);
    }
    for (const auto& [kind, count] : Count({&part, 1})) {
      for (const std::string& name : kind->lookalikes) {
        const auto found = shown.find(name);
        if (found == shown.end()) continue;
        const Prop& prop = *found->second;
        job.Report(BakeError(part.where,
                             "{} hides {}, but the figure {} at {} ({}) shows {}; change one of them",
                             plan.Name(), kind->name, PictureName(prop.picture->Source()),
                             ToString(prop.transform.origin), prop.where, name));
      }
    }
  }
}

}  // namespace

void CheckLevelRules(Job& job, const World& world, const LevelPlan& plan) {
  // Pair and story rules depend on the type; the two checks against the scenery hold for every
  // level.
  if (plan.type == LevelType::CLASSIC) CheckStory(job, plan);
  if (plan.type == LevelType::MATCH) CheckPairs(job, plan);
  CheckLookalikes(job, world, plan);
  CheckFigures(job, world, plan);
}

}  // namespace magpie::bake
