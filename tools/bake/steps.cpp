#include "bake/steps.h"

#include "bake/atlases/art_steps.h"

namespace magpie::bake {

void AddAllSteps(Pipeline& pipeline) {
  AddArtSteps(pipeline);
  AddWindowIconStep(pipeline);
}

}  // namespace magpie::bake
