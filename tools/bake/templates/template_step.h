// Bakes the assets that are XML: templates, materials, animations and skeletons.
#pragma once

namespace magpie::bake {

class Pipeline;

void AddTemplateStep(Pipeline& pipeline);

}  // namespace magpie::bake
