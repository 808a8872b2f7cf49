/*
 * Keeps pixels in cairo's own ARGB32 layout, so that cairo draws on them in place. Surfaces are
 * thin wrappers made for a single call, and the vector must not be resized while one is in use.
 * Colours stay multiplied by alpha until the export to PNG, which wants them straight.
 */
#include "bake/pictures/bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <png.h>

namespace magpie::bake {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

// Rows of four-byte pixels need no padding in this format, so the stride is simply the width in
// bytes. The pointer releases the surface on exceptions too.
auto SurfaceOver(std::uint32_t* pixels, int width, int height) {
  return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                          width, height, width * BYTES_PER_PIXEL),
      cairo_surface_destroy);
}

}  // namespace

Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _pixels(width * height) {}

void Bitmap::Paint(const std::function<void(cairo_t*)>& draw) {
  const auto surface = SurfaceOver(_pixels.data(), _width, _height);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                   cairo_destroy);
  draw(context.get());
  // cairo may hold back drawing until a flush, and the pixels are read directly afterwards.
  cairo_surface_flush(surface.get());
  // A cairo context keeps its first error, so one check at the end also catches failures early in
  // the drawing.
  if (const cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(cairo_status_to_string(status));
  }
}

void Bitmap::DrawOn(cairo_t* context) const {
  // cairo has no read-only surfaces, but does not write to a source.
  const auto surface = SurfaceOver(const_cast<std::uint32_t*>(_pixels.data()), _width, _height);
  // Restoring drops the temporary surface as the context's source, which would otherwise still
  // refer to this bitmap's memory.
  cairo_save(context);
  cairo_set_source_surface(context, surface.get(), 0, 0);
  cairo_paint(context);
  cairo_restore(context);
}

PixelRect Bitmap::VisibleBounds() const {
  // Starts inside out, so right stays 0 only if no pixel is visible. Right and bottom are
  // exclusive: a lone pixel at (3, 5) gives a rectangle of 1 by 1 there.
  int left = _width, top = _height, right = 0, bottom = 0;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (Alpha(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? PixelRect() : PixelRect{left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cropped(const PixelRect& rect) const {
  Bitmap part(rect.width, rect.height);
  // Only the overlap is copied: with x = -2 and width 5, columns 0 to 2 land in 2 to 4.
  for (int y = std::max(rect.y, 0); y < std::min(rect.Bottom(), _height); ++y) {
    for (int x = std::max(rect.x, 0); x < std::min(rect.Right(), _width); ++x) {
      part.At(x - rect.x, y - rect.y) = At(x, y);
    }
  }
  return part;
}

std::string Bitmap::ToPng() const {
  std::vector<std::uint8_t> straight;
  straight.reserve(_pixels.size() * BYTES_PER_PIXEL);
  for (const std::uint32_t pixel : _pixels) {
    const std::uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
      // Adding half the alpha rounds to the nearest: 64 at alpha 128 becomes 16384 / 128 = 128.
      // Alpha 0 must not reach the division.
      straight.push_back(alpha == 0 ? 0 : (((pixel >> shift) & 0xff) * 0xff + alpha / 2) / alpha);
    }
    straight.push_back(alpha);
  }

  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(_width),
                  .height = static_cast<png_uint_32>(_height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the buffer; the writer replaces it with the real size.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, straight.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  png.resize(size);
  return png;
}

}  // namespace magpie::bake
