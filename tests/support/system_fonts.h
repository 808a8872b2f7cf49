// The fonts that the game's own are made from, for tests that run without baked assets.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/text/font.h"

namespace magpie {

inline std::shared_ptr<Font> LoadSystemFont(const char* file) {
  return std::make_shared<Font>(ReadWholeFile(std::filesystem::path(MAGPIE_FONTS_DIR) / file));
}

inline std::shared_ptr<Font> LatinFont() {
  return LoadSystemFont("truetype/quicksand/Quicksand-Bold.ttf");
}
inline std::shared_ptr<Font> ThaiFont() {
  return LoadSystemFont("truetype/noto/NotoSansThai-Bold.ttf");
}
inline std::shared_ptr<Font> CjkFont() {
  return LoadSystemFont("opentype/noto/NotoSansCJK-Bold.ttc");
}

}  // namespace magpie
