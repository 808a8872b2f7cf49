/*
 * Decodes an image file and builds its chain of detail levels, each made from the one before.
 * Colours are multiplied by alpha before the first halving, so that clear pixels add no colour of
 * their own to the coarser levels.
 */
#include "platform/gles/page_image.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/assets/texture.h"

namespace magpie {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding 127 before the division rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101,
// where plain division would give 100.
void Premultiply(ColorBytes& pixel) {
  const int alpha = pixel[3];
  if (alpha == UINT8_MAX) return;
  for (size_t i = 0; i < 3; ++i) pixel[i] = (pixel[i] * alpha + UINT8_MAX / 2) / UINT8_MAX;
}

std::vector<ColorBytes> Halve(const std::vector<ColorBytes>& pixels, size_t side) {
  const size_t halfSide = side / 2;
  std::vector<ColorBytes> half(halfSide * halfSide);
  for (size_t y = 0; y < halfSide; ++y) {
    const ColorBytes* upper = &pixels[2 * y * side];
    const ColorBytes* lower = upper + side;
    for (size_t x = 0; x < halfSide; ++x) {
      for (size_t i = 0; i < sizeof(ColorBytes); ++i) {
        // The 2 rounds halves up: 0, 0, 255 and 255 give 512 / 4 = 128.
        half[y * halfSide + x][i] =
            (upper[2 * x][i] + upper[2 * x + 1][i] + lower[2 * x][i] + lower[2 * x + 1][i] + 2) / 4;
      }
    }
  }
  return half;
}

}  // namespace

PageImage PageImage::Read(const std::filesystem::path& file) {
  Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  // Null here means that either loading or conversion failed; only then does SDL hold the reason.
  if (!surface || surface->w != Texture::SIZE || surface->h != Texture::SIZE) {
    throw std::runtime_error(
        fmt::format("Cannot read the page {}: {}", file.string(), surface ? "wrong size" : SDL_GetError()));
  }

  PageImage image;
  std::vector<ColorBytes>& full = image.levels.front();
  full.resize(Texture::SIZE * Texture::SIZE);
  std::memcpy(full.data(), surface->pixels, full.size() * sizeof(ColorBytes));
  // Frees the decoded copy before the coarser levels take up memory.
  surface.reset();
  for (ColorBytes& pixel : full) Premultiply(pixel);
  for (size_t level = 1; level < image.levels.size(); ++level) {
    image.levels[level] = Halve(image.levels[level - 1], Texture::SIZE >> (level - 1));
  }
  return image;
}

}  // namespace magpie
