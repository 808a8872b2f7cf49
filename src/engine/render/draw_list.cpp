#include "engine/render/draw_list.h"

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/render/clipped_polygon.h"

namespace magpie {
namespace {

// Room for a busy frame, so that panning onto one allocates nothing.
constexpr size_t RESERVED_VERTICES = 1 << 15;
constexpr size_t RESERVED_RUNS = 1 << 12;
constexpr size_t RESERVED_TEXTS = 128;

// The most texture pixels to a screen pixel. Below 2 a bilinear filter skips none of them, so nothing
// shimmers.
constexpr float MAX_MINIFICATION = 1.75f;
// For a sprite of fewer screen pixels, the triangles of its outline cost more than the clear corners they
// save.
constexpr float SMALLEST_OUTLINED_AREA = 64 * 64;

Rect BoundsOf(std::span<const Vertex> corners) {
  Rect bounds{corners.front().position, corners.front().position};
  for (const Vertex& corner : corners) bounds = bounds.Union({corner.position, corner.position});
  return bounds;
}

int LevelFor(float minification) {
  int level = 0;
  while (level + 1 < Texture::DETAIL_LEVELS && minification > MAX_MINIFICATION * (1 << level)) ++level;
  return level;
}

// Goes by the less reduced of the texture's two directions, so that a squeezed picture does not blur. A flat
// triangle tells nothing.
std::optional<int> DetailLevel(const Paint& paint, const Vertex& a, const Vertex& b, const Vertex& c) {
  if (!paint.texture || paint.texture->AsCoverage()) return 0;
  if (paint.scale > 0) return LevelFor(1 / paint.scale);
  const Vec2 ab = b.position - a.position;
  const Vec2 ac = c.position - a.position;
  const float doubleArea = std::abs(Cross(ab, ac));
  if (doubleArea < 1) return std::nullopt;
  const Vec2 uvB = (b.uv - a.uv) * paint.texture->Size();
  const Vec2 uvC = (c.uv - a.uv) * paint.texture->Size();
  const float slope =
      std::sqrt(std::min(SqrLength(ac * uvB.x - ab * uvC.x), SqrLength(ac * uvB.y - ab * uvC.y)));
  return LevelFor(slope / doubleArea);
}

}  // namespace

DrawList::DrawList() {
  _picture.runs.reserve(RESERVED_RUNS);
  _picture.vertices.reserve(RESERVED_VERTICES);
  _picture.indices.reserve(3 * RESERVED_VERTICES);
  _texts.reserve(RESERVED_TEXTS);
}

void DrawList::Reset(Vec2 screenSize, const Rect& viewport, Color background) {
  _picture.screenSize = screenSize;
  _picture.viewport = viewport;
  _picture.background = background;
  _picture.runs.clear();
  _picture.vertices.clear();
  _picture.indices.clear();
  _texts.clear();
  SetClip(std::nullopt);
}

void DrawList::SetClip(std::optional<Rect> clip) {
  _isClipping = clip.has_value();
  _visible = clip ? clip->Intersection(_picture.viewport) : _picture.viewport;
}

void DrawList::AddPolygon(const Paint& paint, std::span<const Vertex> corners) {
  if (corners.size() < 3) return;
  const Rect bounds = BoundsOf(corners);
  if (!IsInView(bounds)) return;

  std::optional<int> level;
  for (size_t i = 2; !level && i < corners.size(); ++i) {
    level = DetailLevel(paint, corners[0], corners[i - 1], corners[i]);
  }
  if (_isClipping && !(_visible.Contains(bounds.min) && _visible.Contains(bounds.max))) {
    AddFan(paint, ClippedPolygon(corners, _visible).Corners(), level.value_or(0));
  } else {
    AddFan(paint, corners, level.value_or(0));
  }
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const uint16_t> indices) {
  std::optional<int> level;
  for (size_t i = 0; !level && i + 2 < indices.size(); i += 3) {
    level = DetailLevel(paint, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
  }

  Run* run = nullptr;
  const auto first = static_cast<uint32_t>(_picture.vertices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::array corners{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
    if (!_picture.viewport.Overlaps(BoundsOf(corners))) continue;
    if (!run) run = &Append(paint, level.value_or(0), vertices);
    AddTriangle(*run, first + indices[i], first + indices[i + 1], first + indices[i + 2]);
  }
}

void DrawList::AddQuad(const Paint& paint, const Rect& rect, const Rect& uv, const Affine& toScreen,
                       Color color) {
  const PackedColor packed = Pack(color);
  if (packed == 0) return;
  const std::array<Vertex, 4> corners{
      {{toScreen.Point(rect.min), uv.min, packed},
       {toScreen.Point({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, packed},
       {toScreen.Point(rect.max), uv.max, packed},
       {toScreen.Point({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, packed}}};
  AddPolygon(paint, corners);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const Affine& toScreen, Color color,
                         const Material* material) {
  const Paint paint{.texture = sprite.texture, .material = material};
  const float area = std::abs(Cross(toScreen.xAxis, toScreen.yAxis) * rect.Width() * rect.Height());
  const size_t count = sprite.outline.size();
  if (count < 3 || count > ClippedPolygon::MAX_CORNERS || area < SMALLEST_OUTLINED_AREA) {
    AddQuad(paint, rect, {sprite.uvBottomLeft, sprite.uvTopRight}, toScreen, color);
    return;
  }

  const PackedColor packed = Pack(color);
  if (packed == 0) return;
  std::array<Vertex, ClippedPolygon::MAX_CORNERS> corners;
  std::ranges::transform(sprite.outline, corners.begin(), [&](Vec2 share) {
    return Vertex{toScreen.Point(rect.min + rect.Size() * share), sprite.Uv(share), packed};
  });
  AddPolygon(paint, std::span(corners).first(count));
}

void DrawList::AddRect(const Rect& rect, const Affine& toScreen, Color color) {
  AddQuad({.isOpaque = color.a >= 1}, rect, {}, toScreen, color);
}

void DrawList::AddFan(const Paint& paint, std::span<const Vertex> corners, int detailLevel) {
  if (corners.size() < 3) return;
  const auto first = static_cast<uint32_t>(_picture.vertices.size());
  Run& run = Append(paint, detailLevel, corners);
  for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(run, first, first + i - 1, first + i);
}

DrawList::Run& DrawList::Append(const Paint& paint, int detailLevel, std::span<const Vertex> vertices) {
  std::vector<Vertex>& all = _picture.vertices;
  all.insert(all.end(), vertices.begin(), vertices.end());

  // Plain colours are shaded here, once a vertex instead of once a pixel.
  Shade shade = Shade::Of(paint.material);
  if (!paint.texture && !shade.IsPlain()) {
    for (Vertex& vertex : std::span(all).last(vertices.size())) vertex.color = shade.Apply(vertex.color);
    shade = {};
  }

  std::vector<Run>& runs = _picture.runs;
  if (runs.empty() || runs.back().texture != paint.texture || runs.back().detailLevel != detailLevel ||
      runs.back().shade != shade || runs.back().isOpaque != paint.isOpaque) {
    runs.push_back({paint.texture, detailLevel, shade, paint.isOpaque});
  }
  runs.back().vertexCount += vertices.size();
  return runs.back();
}

void DrawList::AddTriangle(Run& run, uint32_t a, uint32_t b, uint32_t c) {
  for (const uint32_t index : {a, b, c}) _picture.indices.push_back(index);
  run.indexCount += 3;
  if (run.texture) return;
  const Vec2 corner = _picture.vertices[a].position;
  const float area =
      std::abs(Cross(_picture.vertices[b].position - corner, _picture.vertices[c].position - corner)) / 2;
  run.area += std::min(area, _picture.viewport.Width() * _picture.viewport.Height());
}

}  // namespace magpie
