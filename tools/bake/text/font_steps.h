// Bakes the three fonts, and "atlas_language" with each language's name in its own script.
#pragma once

namespace magpie::bake {

class Pipeline;

void AddFontSteps(Pipeline& pipeline);

}  // namespace magpie::bake
