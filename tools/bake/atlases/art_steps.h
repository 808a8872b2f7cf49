// Makes each folder content/art/<name>/ into the atlas "atlas_<name>", with a sprite for each SVG file in it.
#pragma once

namespace magpie::bake {

class Pipeline;

void AddArtSteps(Pipeline& pipeline);
// "window_icon.png", from the mascot.
void AddWindowIconStep(Pipeline& pipeline);

}  // namespace magpie::bake
