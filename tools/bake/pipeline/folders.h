// Where a bake finds its sources and leaves its results.
#pragma once

#include <filesystem>

namespace magpie::bake {

struct Folders {
  std::filesystem::path content;
  std::filesystem::path pictures;  // The picture package's folder.
  std::filesystem::path fonts;     // The system's fonts.
  std::filesystem::path assets;    // Belongs to the bake: a file that no step wrote is removed.
  std::filesystem::path journal;   // What each step read and wrote when it last ran.
};

// The folders of the source tree and the build tree that this program was built in.
Folders ProjectFolders();

}  // namespace magpie::bake
