// The list of everything that the bake does.
#pragma once

namespace magpie::bake {

class Pipeline;

void AddAllSteps(Pipeline& pipeline);

}  // namespace magpie::bake
