/*
 * Runs the whole way from a world's files to its layouts. WriteLayouts reads the world, the kinds
 * and the plans, checks each plan, has its targets dealt and writes what Export makes of them
 * under the plan's key. All plans share one Cover, so what was measured for one level is reused by
 * the next.
 */
#include "bake/levels/layout_writer.h"

#include "bake/levels/level_rules.h"
#include "bake/levels/target_dealer.h"
#include "bake/pipeline/job.h"
#include "bake/worlds/picture_library.h"
#include "bake/worlds/reading/world_reader.h"
#include "player_state/layouts/scriptable_level_data.h"

namespace magpie::bake {
namespace {

ScriptableLevelData Export(const World& world, const LevelPlan& plan, std::span<const Target> targets) {
  std::vector<DesignedObject> objects;
  objects.reserve(targets.size());
  for (const Target& target : targets) {
    // Hundredths are finer than anyone can see, and keep saves short.
    const auto rounded = [](float length) { return std::round(length * 100) / 100; };
    const Vec2 position(rounded(target.Position().x), rounded(target.Position().y));
    objects.push_back({target.kind->id, ObjectType::Custom, position, target.spot->sortingOrder});
  }
  std::vector<LevelBounderData> bounders;
  bounders.reserve(plan.parts.size());
  // One rectangle for each part, in the plan's order; a part without an area gets the bounds of
  // all four.
  for (const LevelPlan::Part& part : plan.parts) {
    const Rect rect = part.Bounds();
    bounders.emplace_back(rect.min.x, rect.min.y, rect.max.x, rect.max.y, rect.Center().x, rect.Center().y);
  }
  ScriptableLevelData layout;
  layout.ExportTargetObject(plan.map, plan.variant, world.id, objects, bounders);
  return layout;
}

}  // namespace

void WriteLayouts(Job& job, int worldId) {
  PictureLibrary pictures(job);
  // The cover points into the world and the plans point into the kinds, so both must live until
  // the last layout is written.
  const World world = ReadWorld(job, pictures, worldId);
  const ObjectKinds kinds(job, pictures);
  Cover cover(world);
  for (const LevelPlan& plan : ReadLevelPlans(job, kinds, worldId)) {
    CheckLevelRules(job, world, plan);
    job.Write(plan.LayoutKey() + ".layout",
              Export(world, plan, DealTargets(job, world, cover, plan)).ToText());
  }
}

}  // namespace magpie::bake
