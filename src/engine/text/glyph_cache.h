// The rasterised glyphs, packed in rows on a few pages. When the pages are full, the one that has gone unused
// longest is emptied. A page that the current frame uses is never emptied; another is added instead.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/coverage_texture.h"
#include "engine/render/shelf_packer.h"
#include "engine/text/font_face.h"

namespace magpie {

class GlyphCache {
public:
  static constexpr size_t USUAL_PAGES = 3;

  struct Picture {
    // Null for a glyph that shows nothing.
    const Texture* page = nullptr;
    // Around the pen.
    Rect emBounds;
    // The page coordinates of the bounds' two corners.
    Rect uv;
  };

  // The glyph at an em of `size` pixels, with an outline of that many ems. The picture holds for this frame.
  const Picture& Get(FontFace& face, uint32_t index, int size, float emOutline);

  size_t PageCount() const { return _pages.size(); }

private:
  struct Key {
    uint64_t face = 0;
    uint32_t index = 0;
    uint16_t size = 0;
    uint16_t outlineSteps = 0;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Page {
    std::unique_ptr<CoverageTexture> texture = std::make_unique<CoverageTexture>();
    ShelfPacker room{CoverageTexture::SIZE};
    int64_t lastUsedFrame = 0;
  };
  struct Entry {
    Picture picture;
    size_t page = 0;
  };

  Entry Add(FontFace& face, const Key& key);
  size_t PlaceOnSomePage(PixelArea& area);

  std::unordered_map<Key, Entry, KeyHash> _entries;
  std::vector<Page> _pages;
  GlyphBitmap _bitmap;
};

}  // namespace magpie
