#include "bake/atlases/stored_levels.h"

#include <stdexcept>

#include <zstd.h>

#include "engine/assets/stored_texture.h"
#include "engine/render/vertex.h"

namespace magpie::bake {
namespace {

// Higher ones take the bake much longer, and unpack no faster.
constexpr int COMPRESSION_LEVEL = 6;
constexpr int COARSEST = Texture::DETAIL_LEVELS - 1;

struct Pixels {
  Pixels(int width, int height) : width(width), height(height), values(width * height) {}

  ColorBytes& At(int x, int y) { return values[y * width + x]; }
  const ColorBytes& At(int x, int y) const { return values[y * width + x]; }

  int width;
  int height;
  std::vector<ColorBytes> values;
};

// How far the picture lies from the top left corner of a level that is not cropped yet.
int Inset(int level) {
  return StoredTexture::BORDER << (COARSEST - level);
}

// With its edge repeated as far as the border of the coarsest level reaches, so that a stretched edge does
// not fade at any level.
Pixels Extended(const Bitmap& bitmap) {
  Pixels pixels(StoredTexture::StoredSide(bitmap.Width(), COARSEST) << COARSEST,
                StoredTexture::StoredSide(bitmap.Height(), COARSEST) << COARSEST);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const auto [blue, green, red, alpha] = std::bit_cast<ColorBytes>(bitmap.At(
          std::clamp(x - Inset(0), 0, bitmap.Width() - 1), std::clamp(y - Inset(0), 0, bitmap.Height() - 1)));
      pixels.At(x, y) = {red, green, blue, alpha};
    }
  }
  return pixels;
}

Pixels Halved(const Pixels& full) {
  Pixels half(full.width / 2, full.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const ColorBytes* upper = &full.At(2 * x, 2 * y);
      const ColorBytes* lower = &full.At(2 * x, 2 * y + 1);
      for (size_t i = 0; i < sizeof(ColorBytes); ++i) {
        half.At(x, y)[i] = (upper[0][i] + upper[1][i] + lower[0][i] + lower[1][i] + 2) / 4;
      }
    }
  }
  return half;
}

Pixels Cropped(const Pixels& pixels, int inset, int width, int height) {
  Pixels part(width, height);
  for (int y = 0; y < height; ++y) std::copy_n(&pixels.At(inset, inset + y), width, &part.At(0, y));
  return part;
}

std::string Compressed(const Pixels& pixels) {
  const size_t size = pixels.values.size() * sizeof(ColorBytes);
  std::string bytes(ZSTD_compressBound(size), '\0');
  const size_t length =
      ZSTD_compress(bytes.data(), bytes.size(), pixels.values.data(), size, COMPRESSION_LEVEL);
  if (ZSTD_isError(length)) throw std::runtime_error(ZSTD_getErrorName(length));
  return bytes.substr(0, length);
}

}  // namespace

StoredLevels StoreLevels(const Bitmap& bitmap) {
  StoredLevels levels;
  Pixels pixels = Extended(bitmap);
  for (int level = 0; level <= COARSEST; ++level) {
    if (level > 0) pixels = Halved(pixels);
    levels[level] = Compressed(Cropped(pixels, Inset(level) - StoredTexture::BORDER,
                                       StoredTexture::StoredSide(bitmap.Width(), level),
                                       StoredTexture::StoredSide(bitmap.Height(), level)));
  }
  return levels;
}

}  // namespace magpie::bake
