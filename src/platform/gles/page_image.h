// A page read from its file: premultiplied pixels, top row first, at every detail level.
#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "engine/render/draw_list.h"

namespace magpie {

struct PageImage {
  std::array<std::vector<ColorBytes>, DrawList::DETAIL_LEVELS> levels;

  // Any thread may call it. Throws std::runtime_error, naming the file, when that is no PNG of a page's size.
  static PageImage Read(const std::filesystem::path& file);
};

}  // namespace magpie
