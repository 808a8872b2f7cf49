// The pixels of one picture, or of a page of glyphs. The engine only says where they are: the renderer
// fetches them when a frame shows them, and may forget and fetch them again.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace magpie {

class CoverageTexture;
class StoredTexture;

class Texture {
public:
  static constexpr int LONGEST_SIDE = 1024;
  // Level n is the picture halved n times.
  static constexpr int DETAIL_LEVELS = 5;

  // Where the renderer has put a level. Keeping this here saves it a look-up for every sprite of every frame;
  // so only one renderer may ever draw a texture.
  struct Place {
    // Tells the layer's present contents from earlier ones; 0 is none of them.
    uint32_t lease = 0;
    int layer = 0;
    int x = 0;
    int y = 0;
    uint32_t shownFrame = 0;
  };

  Texture(int width, int height) : _width(width), _height(height) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture() = default;

  // Pixels, at level 0.
  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return {_width, _height}; }

  // Null for the other kind.
  virtual const StoredTexture* AsStored() const { return nullptr; }
  virtual const CoverageTexture* AsCoverage() const { return nullptr; }

  Place& PlaceOf(int level) const { return _places[level]; }

private:
  int _width;
  int _height;
  mutable std::array<Place, DETAIL_LEVELS> _places;
};

}  // namespace magpie
