// The one array texture that all frames are drawn from, and who has which part of it. Room is taken piece by
// piece and given back a layer at a time.
//
// The texture has no mipmaps: on a software rasteriser choosing and mixing levels for each pixel more than
// doubles the cost of a frame, and a flat picture needs only one level anyway.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/assets/texture.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/vertex.h"

namespace magpie {

class TextureLayers {
public:
  // The largest picture with its border, and a strip beside it that holds White.
  static constexpr int SIDE = Texture::LONGEST_SIDE + 16;
  // 4 MB each. The busiest frames of a phone's screen show about a third of this.
  static constexpr int COUNT = 20;
  // A point of the first layer that is white, for what has no texture.
  static constexpr Vec2 WHITE{SIDE - 2, 2};

  // Leaves the texture bound. Throws std::runtime_error when there is no memory for it.
  TextureLayers();
  TextureLayers(const TextureLayers&) = delete;
  TextureLayers& operator=(const TextureLayers&) = delete;
  ~TextureLayers();

  // Whether what was put there is still there.
  bool Holds(const Texture::Place& place) const { return _layers[place.layer].lease == place.lease; }

  void BeginFrame();
  // Says that this frame shows so many pixels from that place, which speaks for keeping its layer.
  void NoteShown(const Texture::Place& place, int pixels);
  // Room for that many pixels, if there is any.
  bool Take(int width, int height, Texture::Place& place);
  // Empties the layer that this frame shows the least of. False when all are too much in use for that to
  // help.
  bool EmptyALayer();

  // The area counts from the place.
  static void Upload(const Texture::Place& place, const PixelArea& area, const ColorBytes* pixels);

private:
  struct Layer {
    ShelfPacker room;
    uint32_t lease = 0;
    int shownPixels = 0;
    int64_t lastShownFrame = 0;
    int64_t emptiedFrame = 0;
  };

  GLuint _texture = 0;
  std::vector<Layer> _layers;
  uint32_t _lastLease = 0;
  int64_t _frame = 0;
};

}  // namespace magpie
