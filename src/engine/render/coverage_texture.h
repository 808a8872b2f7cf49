// A page that is painted while the game runs, in white with a byte of coverage a pixel. It lists the areas
// that were written, so that a renderer copies only what is new to it. It is always drawn at its full size.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/render/pixel_area.h"

namespace magpie {

class CoverageTexture final : public Texture {
public:
  static constexpr int SIZE = LONGEST_SIDE;

  CoverageTexture();

  const CoverageTexture* AsCoverage() const override { return this; }

  // Fills the area with a clear margin and, inside it, the given rows.
  void Write(const PixelArea& area, int margin, std::span<const uint8_t> rows);
  // Forgets what was written and begins a new generation.
  void Restart();

  int Generation() const { return _generation; }
  // In this generation, oldest first. Pixels outside them mean nothing.
  std::span<const PixelArea> WrittenAreas() const { return _written; }
  std::span<const uint8_t> Row(int y) const { return std::span(_pixels).subspan(y * SIZE, SIZE); }

private:
  std::vector<uint8_t> _pixels;
  std::vector<PixelArea> _written;
  int _generation = 0;
};

}  // namespace magpie
