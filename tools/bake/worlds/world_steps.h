// Bakes each world into its scenery, its atlas and the layouts that play on it, and makes the pictures of the
// worlds that the interface shows.
#pragma once

namespace magpie::bake {

class Pipeline;

void AddWorldSteps(Pipeline& pipeline);

}  // namespace magpie::bake
