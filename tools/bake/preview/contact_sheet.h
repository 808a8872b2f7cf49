// Many pictures side by side, to choose from.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/pictures/bitmap.h"

namespace magpie::bake {

class Job;

// The names that match any of the patterns, in which * stands for anything: "cow" for a picture of the
// package, "village/oak" for scenery and "objects/kite" for an object. A pattern without a match is reported
// to the job.
std::vector<std::string> FindPictures(Job& job, std::span<const std::string> patterns);

// Ours are captioned with their size in units, and have a dot at their standing point.
Bitmap PaintContactSheet(Job& job, std::span<const std::string> names);

}  // namespace magpie::bake
