// Gives each target of a level a hiding place that suits it, spread over its area and as hard as the level
// asks. The same world and plan always give the same places.
#pragma once

#include <vector>

#include "bake/levels/cover.h"
#include "bake/levels/level_plan.h"

namespace magpie::bake {

struct Target {
  const ObjectKind* kind = nullptr;
  const Spot* spot = nullptr;
  float visibleShare = 1;

  Vec2 Position() const { return kind->PositionAt(*spot); }
  Rect TapArea() const { return Rect::FromCenter(Position(), kind->TapSize()); }
  // From 1, in plain view, to 3.
  float Hardness() const;
};

// In the order of the plan's wishes. A target that fits nowhere is reported to the job, with the reasons, and
// left out.
std::vector<Target> DealTargets(Job& job, const World& world, Cover& cover, const LevelPlan& plan);

}  // namespace magpie::bake
