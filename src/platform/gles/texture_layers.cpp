/*
 * Allocates the array texture and hands out room in its layers. Take places a picture in the first
 * layer with room; when none has any, the caller empties a layer and tries again. Each emptying
 * gives the layer a new lease, which ends all places handed out under the old one. BeginFrame and
 * NoteShown keep the counts by which the layer to empty is chosen.
 */
#include "platform/gles/texture_layers.h"

#include <stdexcept>
#include <tuple>

namespace magpie {
namespace {

constexpr int WHITE_SIDE = 4;
// What a layer shows has to be fetched again when it is emptied.
constexpr int MOST_SHOWN_TO_EMPTY = TextureLayers::SIDE * TextureLayers::SIDE / 4;

}  // namespace

TextureLayers::TextureLayers() {
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _texture);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, SIDE, SIDE, COUNT);
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &_texture);
    throw std::runtime_error("The graphics driver has no room for the game's pictures");
  }
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  // Each packer gets less than the full side, which keeps the white strip out of its reach, also
  // after a layer is emptied. Leases start at 1, so a lease of 0 matches no layer.
  for (int i = 0; i < COUNT; ++i) _layers.push_back({ShelfPacker(SIDE - WHITE_SIDE), ++_lastLease});
  const std::vector white(WHITE_SIDE * WHITE_SIDE, std::bit_cast<ColorBytes>(Pack(Color::White())));
  // WHITE lies in the middle of this square, so linear filtering there blends white pixels only.
  Upload({}, {SIDE - WHITE_SIDE, 0, WHITE_SIDE, WHITE_SIDE}, white.data());
}

TextureLayers::~TextureLayers() {
  glDeleteTextures(1, &_texture);
}

void TextureLayers::BeginFrame() {
  ++_frame;
  // Only the count starts anew; lastShownFrame stays, to tell apart layers that this frame does
  // not show.
  for (Layer& layer : _layers) layer.shownPixels = 0;
}

void TextureLayers::NoteShown(const Texture::Place& place, int pixels) {
  Layer& layer = _layers[place.layer];
  layer.shownPixels += pixels;
  layer.lastShownFrame = _frame;
}

bool TextureLayers::Take(int width, int height, Texture::Place& place) {
  PixelArea area{.width = width, .height = height};
  for (int i = 0; i < COUNT; ++i) {
    if (!_layers[i].room.Place(area)) continue;
    // This overwrites the whole place, so a picture fetched again within a frame is also counted
    // again. On failure the place stays as it was.
    place = {.lease = _layers[i].lease, .layer = i, .x = area.x, .y = area.y};
    return true;
  }
  return false;
}

bool TextureLayers::EmptyALayer() {
  Layer& layer = *std::ranges::min_element(_layers, {}, [this](const Layer& candidate) {
    // False sorts before true, so layers already emptied in this frame come last; if one of them
    // is still the smallest, all have been emptied. Then the fewest shown pixels decide, then the
    // longest time out of sight.
    return std::tuple(candidate.emptiedFrame == _frame, candidate.shownPixels, candidate.lastShownFrame);
  });
  // The frame numbers start equal at 0, so nothing can be emptied before the first BeginFrame.
  if (layer.emptiedFrame == _frame || layer.shownPixels > MOST_SHOWN_TO_EMPTY) return false;
  layer.room.Clear();
  layer.lease = ++_lastLease;
  layer.shownPixels = 0;
  layer.emptiedFrame = _frame;
  return true;
}

// Writes to whichever array texture is bound, so that has to be this one. Rows follow each other
// without gaps, area.width pixels apart.
void TextureLayers::Upload(const Texture::Place& place, const PixelArea& area, const ColorBytes* pixels) {
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, place.x + area.x, place.y + area.y, place.layer, area.width,
                  area.height, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace magpie
