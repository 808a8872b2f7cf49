#include "bake/steps.h"

#include "bake/atlases/art_steps.h"

namespace magpie::bake {

void AddAllSteps(Pipeline& pipeline) {
  AddArtSteps(pipeline);
}

}  // namespace magpie::bake
