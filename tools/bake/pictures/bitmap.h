// Pixels in memory that cairo can draw on and with. Unlike in the game, rows run from the top down.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <cairo.h>

namespace magpie::bake {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  PixelRect Grown(int margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
  bool operator==(const PixelRect&) const = default;
};

class Bitmap {
public:
  Bitmap() = default;
  // Transparent at first.
  Bitmap(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  // 0xAARRGGBB with premultiplied alpha. The position must lie inside.
  std::uint32_t& At(int x, int y) { return _pixels[y * _width + x]; }
  std::uint32_t At(int x, int y) const { return _pixels[y * _width + x]; }
  int Alpha(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }

  // Lends a cairo context that draws on these pixels. Throws std::runtime_error when cairo fails.
  void Paint(const std::function<void(cairo_t*)>& draw);
  // Draws these pixels with their top left corner at the context's origin, one to a unit.
  void DrawOn(cairo_t* context) const;

  // The smallest rectangle around all that is not transparent; empty for an empty picture.
  PixelRect VisibleBounds() const;
  // What lies outside this bitmap comes out transparent.
  Bitmap Cropped(const PixelRect& rect) const;

  // RGBA with straight alpha.
  std::string ToPng() const;

private:
  int _width = 0;
  int _height = 0;
  std::vector<std::uint32_t> _pixels;
};

}  // namespace magpie::bake
