/*
 * Copies a picture's runs into one vertex array and one index array, converting positions to the
 * shaders' units and texture coordinates to places in the array texture. Fill walks the batches
 * and their runs in step with the picture's vertices, indices and meshes. Polygons are copied
 * whole, while meshes are tested against the batch's scissor, triangle by triangle where needed.
 */
#include "platform/gles/frame_geometry.h"

namespace magpie {
namespace {

// Room for a busy frame, so that panning onto one allocates nothing.
constexpr size_t RESERVED_VERTICES = 1 << 16;

}  // namespace

inline ShaderVertex FrameGeometry::Style::Convert(const Vertex& vertex) const {
  // Plain colours are shaded here, once a vertex instead of once a pixel.
  const bool shadesNow = !isTextured && !shade.IsPlain();
  return {ToUnits(vertex.position), mapping.corner + vertex.uv * mapping.size,
          static_cast<float>(mapping.layer), shadesNow ? shade.Apply(vertex.color) : vertex.color,
          isTextured ? shade : Shade()};
}

FrameGeometry::FrameGeometry() : _vertices(RESERVED_VERTICES), _indices(3 * RESERVED_VERTICES) {}

void FrameGeometry::Fill(const DrawList::Picture& picture, const Rect& drawable, const TextureCache& textures,
                         std::span<Batch> batches) {
  _vertexCount = 0;
  _indexCount = 0;
  auto run = picture.runs.begin();
  uint32_t vertex = 0;
  uint32_t index = 0;
  uint32_t mesh = 0;
  for (Batch& batch : batches) {
    const uint32_t firstIndex = _indexCount;
    for (const auto end = run + batch.runCount; run != end; ++run) {
      // A run without a texture gets the white mapping, so a textured batch can draw it too.
      const auto mapping =
          run->texture ? textures.Locate(*run->texture, run->detailLevel) : TextureCache::WHITE;
      if (mapping && !batch.scissor.IsEmpty()) {
        const Style style{drawable.Center(), 2.0f / drawable.Size(), *mapping, run->shade,
                          run->texture != nullptr};
        AddPolygons(std::span(picture.vertices).subspan(vertex, run->vertexCount),
                    std::span(picture.indices).subspan(index, run->indexCount), vertex, style);
        for (const Mesh& shown : std::span(picture.meshes).subspan(mesh, run->meshCount)) {
          if (shown.bounds.Overlaps(batch.scissor)) AddMesh(shown, style, batch.scissor);
        }
      }
      // These advance for runs that are left out as well, because the runs' data lie one after
      // another in the picture.
      vertex += run->vertexCount;
      index += run->indexCount;
      mesh += run->meshCount;
    }
    batch.indexCount = _indexCount - firstIndex;
  }
}

void FrameGeometry::MakeRoom(size_t vertices, size_t indices) {
  // May move the arrays, so pointers into them are only good if taken afterwards.
  if (_vertexCount + vertices > _vertices.size()) _vertices.resize(2 * (_vertexCount + vertices));
  if (_indexCount + indices > _indices.size()) _indices.resize(2 * (_indexCount + indices));
}

void FrameGeometry::AddPolygons(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                                uint32_t firstVertex, Style style) {
  MakeRoom(vertices.size(), indices.size());
  // The picture's indices count from its own first vertex. If a run starts at vertex 100 there and
  // at 40 here, the shift is -60 and index 103 becomes 43; the unsigned arithmetic wraps round to
  // the right result.
  std::ranges::transform(indices, _indices.begin() + _indexCount,
                         [shift = _vertexCount - firstVertex](uint32_t index) { return index + shift; });
  std::ranges::transform(vertices, _vertices.begin() + _vertexCount,
                         [&](const Vertex& vertex) { return style.Convert(vertex); });
  _vertexCount += vertices.size();
  _indexCount += indices.size();
}

void FrameGeometry::AddMesh(Mesh mesh, Style style, const Rect& scissor) {
  // Room for every index, even of triangles that are then dropped, lets the loop below write
  // without checking.
  MakeRoom(mesh.cornerCount, mesh.indexCount);
  const uint32_t first = _vertexCount;
  ShaderVertex* vertices = _vertices.data() + first;
  // All corners are kept, also those that no remaining triangle uses, so that an index needs only
  // an offset.
  for (uint32_t i = 0; i < mesh.cornerCount; ++i) vertices[i] = style.Convert(mesh.OnScreen(mesh.corners[i]));
  _vertexCount += mesh.cornerCount;

  // A mesh that lies wholly inside the scissor needs no test for each triangle.
  const bool showsWhole = scissor.Contains(mesh.bounds);
  const Rect visible{style.ToUnits(scissor.min), style.ToUnits(scissor.max)};
  uint32_t* next = _indices.data() + _indexCount;
  for (uint32_t i = 0; i + 2 < mesh.indexCount; i += 3) {
    const std::span triangle(mesh.indices + i, 3);
    if (!showsWhole) {
      const Vec2 a = vertices[triangle[0]].position;
      const Vec2 b = vertices[triangle[1]].position;
      const Vec2 c = vertices[triangle[2]].position;
      // Compares bounding boxes, which may keep a triangle that just misses the scissor but drops
      // none that shows.
      if (!visible.Overlaps({Min(Min(a, b), c), Max(Max(a, b), c)})) continue;
    }
    for (const uint16_t corner : triangle) *next++ = first + corner;
  }
  _indexCount = next - _indices.data();
}

}  // namespace magpie
