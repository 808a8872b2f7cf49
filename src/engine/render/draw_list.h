// Everything that one frame shows, back to front, as triangles in screen pixels (from the bottom left).
// It is refilled every frame and keeps its memory. It knows no graphics library.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace magpie {

class Material;
class Texture;
struct Sprite;

// Premultiplied red, green, blue and alpha, in that order in memory.
using PackedColor = uint32_t;
PackedColor Pack(Color color);

struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};
  PackedColor color = 0;
};

struct Paint {
  // None draws the vertices' colours.
  const Texture* texture = nullptr;
  const Material* material = nullptr;
  // A promise that nothing shines through, which saves the blending.
  bool isOpaque = false;
};

class DrawList {
public:
  // Empties the list. Outside the viewport the frame shows bars.
  void Reset(Vec2 screenSize, const Rect& viewport, Color background);

  // What is added from now on is cut to the rectangle, but for AddTriangles.
  void SetClip(std::optional<Rect> clip);

  // A convex polygon of at most 16 corners. One that is out of view is skipped.
  void AddPolygon(const Paint& paint, std::span<const Vertex> corners);
  void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const uint16_t> indices);
  // The sprite stretched over a rectangle of some local space.
  void AddSprite(const Sprite& sprite, const Rect& rect, const Affine& toScreen, Color color,
                 const Material* material = nullptr);
  void AddRect(const Rect& rect, const Affine& toScreen, Color color);
};

}  // namespace magpie
