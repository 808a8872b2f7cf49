// What the preview tool shows and says about one world.
#pragma once

#include "bake/pictures/bitmap.h"

namespace magpie::bake {

class Arguments;
class Job;

// The view, with the overlays, that the options ask for. Throws std::runtime_error for one that makes no
// sense.
Bitmap PreviewWorld(Job& job, int id, const Arguments& arguments);

// Runs every check of the world and its levels, and prints its figures.
void CheckWorld(Job& job, int id);

}  // namespace magpie::bake
