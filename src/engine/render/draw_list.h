// Everything that one frame shows, back to front, as triangles in screen pixels (from the bottom left).
// It is refilled every frame and keeps its memory. It knows no graphics library.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/shade.h"
#include "engine/render/vertex.h"

namespace magpie {

class Material;
class Texture;
struct Sprite;

struct Paint {
  // None draws the vertices' colours.
  const Texture* texture = nullptr;
  const Material* material = nullptr;
  // A promise that nothing shines through, which saves the blending.
  bool isOpaque = false;
  // Screen pixels to a texture pixel, for the parts of a picture that must look equally sharp however each is
  // stretched. 0 leaves it to be worked out from the corners.
  float scale = 0;
};

class DrawList {
public:
  // Consecutive triangles that are painted alike: those of some polygons, and then those of some meshes.
  struct Run {
    const Texture* texture = nullptr;
    // The level whose pixels are nearest in size to the screen's.
    int detailLevel = 0;
    Shade shade;
    bool isOpaque = false;
    uint32_t vertexCount = 0;
    uint32_t indexCount = 0;
    uint32_t meshCount = 0;
    // At most how many pixels a run without a texture covers.
    float area = 0;

    bool operator==(const Run&) const = default;
  };

  // Rows that an opaque rectangle fills from side to side. Nothing of the runs before its own shows there.
  struct Cover {
    size_t run = 0;
    float bottom = 0;
    float top = 0;

    bool operator==(const Cover&) const = default;
  };

  // All that decides how the frame looks.
  struct Picture {
    Vec2 screenSize{0};
    Rect viewport;
    Color background;
    std::vector<Run> runs;
    std::vector<Cover> covers;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Mesh> meshes;

    bool operator==(const Picture&) const = default;
  };

  struct ShownText {
    // Without markup; it holds until the game steps again.
    std::string_view text;
    // False when the text stands out of its box or lacks a glyph.
    bool fits = true;
    // In screen pixels.
    Rect box;
  };

  DrawList();

  // Empties the list. Outside the viewport the frame shows bars.
  void Reset(Vec2 screenSize, const Rect& viewport, Color background);

  // What is added from now on is cut to the rectangle, but for meshes.
  void SetClip(std::optional<Rect> clip);
  // Whether any of the rectangle would show, given the viewport and the clip.
  bool IsInView(const Rect& screenRect) const { return !_visible.IsEmpty() && _visible.Overlaps(screenRect); }

  // A convex polygon of at most 16 corners. One that is out of view is skipped.
  void AddPolygon(const Paint& paint, std::span<const Vertex> corners);
  void AddMesh(const Paint& paint, const Mesh& mesh);
  // A rectangle of some local space; `uv` holds the texture's coordinates of its two corners.
  void AddQuad(const Paint& paint, const Rect& rect, const Rect& uv, const Affine& toScreen, Color color);
  // The sprite stretched over a rectangle of some local space.
  void AddSprite(const Sprite& sprite, const Rect& rect, const Affine& toScreen, Color color,
                 const Material* material = nullptr);
  void AddRect(const Rect& rect, const Affine& toScreen, Color color);
  void NoteText(const ShownText& text) { _texts.push_back(text); }

  const Picture& GetPicture() const { return _picture; }
  // The texts that were drawn, for tools that check them.
  std::span<const ShownText> Texts() const { return _texts; }

private:
  void AddFan(const Paint& paint, std::span<const Vertex> corners, int detailLevel, const Rect& bounds);
  // The run that something painted so, and lying within the bounds, is to be added to.
  Run& RunFor(const Paint& paint, int detailLevel, const Rect& bounds, bool isMesh);

  Picture _picture;
  std::vector<ShownText> _texts;
  bool _isClipping = false;
  Rect _visible;
  // The material of the last paint, which is nearly always that of the next.
  const Material* _material = nullptr;
  Shade _shade;
};

}  // namespace magpie
