// Makes each folder content/art/<name>/ into the atlas "atlas_<name>", with a sprite for each SVG file in it.
#pragma once

#include <string>
#include <vector>

#include "bake/atlases/atlas_sprite.h"

namespace magpie::bake {

class Job;
class Pipeline;

// The sprites of content/art/<name>/. A faulty one is reported to the job and left out.
std::vector<AtlasSprite> DrawArtFolder(Job& job, const std::string& name);

void AddArtSteps(Pipeline& pipeline);
// "window_icon.png", from the mascot.
void AddWindowIconStep(Pipeline& pipeline);

}  // namespace magpie::bake
