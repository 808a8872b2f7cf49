// A frame's vertices and indices as the shaders read them, without the meshes' triangles that cannot show. It
// is refilled every frame and keeps its memory.
#pragma once

#include <span>
#include <vector>

#include "platform/gles/batches.h"
#include "platform/gles/shader_program.h"
#include "platform/gles/texture_cache.h"

namespace magpie {

class FrameGeometry {
public:
  FrameGeometry();

  // `drawable` is the pixels that the shaders' -1 to 1 span. Also sets how many indices each batch has. What
  // has no place in the cache is left out.
  void Fill(const DrawList::Picture& picture, const Rect& drawable, const TextureCache& textures,
            std::span<Batch> batches);

  std::span<const ShaderVertex> Vertices() const { return std::span(_vertices).first(_vertexCount); }
  std::span<const uint32_t> Indices() const { return std::span(_indices).first(_indexCount); }

private:
  // How the vertices of one run are converted.
  struct Style {
    Vec2 center;
    Vec2 pixelsToUnits;
    TextureCache::Mapping mapping;
    Shade shade;
    bool isTextured;

    Vec2 ToUnits(Vec2 pixels) const { return (pixels - center) * pixelsToUnits; }
    ShaderVertex Convert(const Vertex& vertex) const;
  };

  void MakeRoom(size_t vertices, size_t indices);
  void AddPolygons(std::span<const Vertex> vertices, std::span<const uint32_t> indices, uint32_t firstVertex,
                   Style style);
  void AddMesh(Mesh mesh, Style style, const Rect& scissor);

  // Both have room to spare, which saves a check for every element.
  std::vector<ShaderVertex> _vertices;
  std::vector<uint32_t> _indices;
  uint32_t _vertexCount = 0;
  uint32_t _indexCount = 0;
};

}  // namespace magpie
