// The rules that a level must keep whichever hiding places its targets get.
#pragma once

#include "bake/levels/level_plan.h"

namespace magpie::bake {

// Reports each broken rule to the job: the numbers that the level's type asks for, and targets that could be
// mistaken for scenery, for what a figure wears or for one another.
void CheckLevelRules(Job& job, const World& world, const LevelPlan& plan);

}  // namespace magpie::bake
