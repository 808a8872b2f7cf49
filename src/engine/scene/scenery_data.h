// The contents of a scenery file: everything in a world that never moves, as pieces in drawing order. The
// bake writes it and SceneryAsset reads it. Lengths are world units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace magpie {

struct SceneryData {
  static constexpr int32_t NO_SPRITE = -1;
  // The ground comes twice: finely for close views, and with fewer corners for views of at most this many
  // screen pixels a unit, where they would not show.
  static constexpr float WIDE_PIXELS_PER_UNIT = 64;

  using Corner = Mesh::Corner;

  // Which views show a piece.
  enum class Views : uint32_t { All, Close, Wide };

  // A mesh when it has indices, and else a whole sprite.
  struct Piece {
    Rect bounds;
    // From the sprite's own space; a mesh has none.
    Affine transform;
    // Never lower than that of the piece before.
    int32_t sortingOrder = 0;
    // The atlas names its sprites "0", "1" and so on.
    int32_t sprite = NO_SPRITE;
    uint32_t firstCorner = 0;
    uint32_t cornerCount = 0;
    // The indices count from the piece's first corner.
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    uint32_t isOpaque = 0;
    Views views = Views::All;

    bool IsShownAt(float pixelsPerUnit) const {
      return views == Views::All || (views == Views::Wide) == (pixelsPerUnit <= WIDE_PIXELS_PER_UNIT);
    }
  };

  // Throws std::runtime_error for bytes that ToBytes did not make, or that have been damaged since.
  static SceneryData FromBytes(std::string_view bytes);
  std::string ToBytes() const;

  // The key of the atlas with its sprites; empty when it has none.
  std::string atlas;
  std::vector<Piece> pieces;
  std::vector<Corner> corners;
  std::vector<uint16_t> indices;
};

}  // namespace magpie
