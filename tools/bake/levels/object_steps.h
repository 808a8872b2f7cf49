// Bakes "atlas_object" and the templates that a level is built from: one for each kind of object, from the
// shared piece "level_object", and one for each world, from "background". Also checks the table of levels.
#pragma once

namespace magpie::bake {

class Pipeline;

void AddObjectSteps(Pipeline& pipeline);

}  // namespace magpie::bake
