// Triangles that never change, and where a frame shows them. The renderer reads the corners and indices from
// where they are, so they must outlive the frame; a draw list with meshes costs nothing for each vertex.
#pragma once

#include <cstdint>

#include "engine/render/vertex.h"

namespace magpie {

struct Mesh {
  // Screen pixels that a nudge moves a corner by at most.
  static constexpr float FARTHEST_NUDGE = 3;

  struct Corner {
    Vec2 position{0};
    // Screen pixels that it is moved by, which keeps a soft edge equally thin at every zoom.
    Vec2 nudge{0};
    // Where it lies in the mesh's sprite, from (0, 0) at the bottom left to (1, 1).
    Vec2 share{0};
    PackedColor color = 0;
  };

  Vertex OnScreen(const Corner& corner) const {
    return {toScreen.Point(corner.position) + corner.nudge, uv.min + uv.Size() * corner.share, corner.color};
  }
  bool operator==(const Mesh&) const = default;

  const Corner* corners = nullptr;
  // Three a triangle.
  const uint16_t* indices = nullptr;
  uint32_t cornerCount = 0;
  uint32_t indexCount = 0;
  Affine toScreen;
  // The texture's coordinates of the sprite's bottom left and top right.
  Rect uv;
  // Round all of it, on screen.
  Rect bounds;
};

}  // namespace magpie
