/*
 * Paints blocks of coverage into one page and logs each area for renderers to copy.
 */
#include "engine/render/coverage_texture.h"

#include <algorithm>

namespace magpie {

CoverageTexture::CoverageTexture() : Texture(SIZE, SIZE), _pixels(SIZE * SIZE) {}

void CoverageTexture::Write(const PixelArea& area, int margin, std::span<const uint8_t> rows) {
  const int innerWidth = area.width - 2 * margin;
  for (int y = 0; y < area.height; ++y) {
    const auto row = _pixels.begin() + (area.y + y) * SIZE + area.x;
    // Clears the full row first, margin included, because Restart leaves old pixels in place.
    std::fill_n(row, area.width, 0);
    if (y >= margin && y < area.height - margin) {
      std::ranges::copy(rows.subspan((y - margin) * innerWidth, innerWidth), row + margin);
    }
  }
  _written.push_back(area);
}

// A changed generation tells a renderer that its count of copied areas no longer applies.
void CoverageTexture::Restart() {
  _written.clear();
  ++_generation;
}

}  // namespace magpie
