/*
 * Turns polygons, sprites, rectangles and meshes into one Picture of runs, vertices and indices.
 * Quads, sprites and rectangles all pass through AddPolygon, which drops what is out of view,
 * picks a detail level and cuts to the clip; AddFan then stores the triangles. RunFor joins
 * neighbours that are painted alike and never reorders them, so the order of calls is the order of
 * painting. Reset must come before the first addition of a frame, since it sets the viewport that
 * the visibility tests use.
 */
#include "engine/render/draw_list.h"

#include <utility>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/render/clipped_polygon.h"

namespace magpie {
namespace {

// Room for a busy frame, so that panning onto one allocates nothing.
constexpr size_t RESERVED_VERTICES = 1 << 15;
constexpr size_t RESERVED_RUNS = 1 << 12;
constexpr size_t RESERVED_TEXTS = 128;
constexpr size_t RESERVED_COVERS = 32;

// The most texture pixels to a screen pixel. Below 2 a bilinear filter skips none of them, so nothing
// shimmers.
constexpr float MAX_MINIFICATION = 1.85f;
// For a sprite of fewer screen pixels, the triangles of its outline cost more than the clear corners they
// save.
constexpr float SMALLEST_OUTLINED_AREA = 64 * 64;
// Pixels by which a rectangle may fall short of the viewport's width, through rounding, and still fill it.
constexpr float COVER_SLACK = 0.1f;

Rect BoundsOf(std::span<const Vertex> corners) {
  Rect bounds{corners.front().position, corners.front().position};
  for (const Vertex& corner : corners) bounds = bounds.Union({corner.position, corner.position});
  return bounds;
}

// Each level doubles the reduction it can serve: level 0 up to 1.85, level 1 up to 3.7. A
// minification of 3 therefore gives level 1, and the last level takes whatever is beyond.
int LevelFor(float minification) {
  int level = 0;
  while (level + 1 < Texture::DETAIL_LEVELS && minification > MAX_MINIFICATION * (1 << level)) ++level;
  return level;
}

// Goes by the less reduced of the texture's two directions, so that a squeezed picture does not blur. A flat
// triangle tells nothing.
std::optional<int> DetailLevel(const Paint& paint, const Vertex& a, const Vertex& b, const Vertex& c) {
  if (paint.scale > 0) return LevelFor(1 / paint.scale);
  if (!paint.texture || paint.texture->AsCoverage()) return 0;
  const Vec2 ab = b.position - a.position;
  const Vec2 ac = c.position - a.position;
  const float doubleArea = std::abs(Cross(ab, ac));
  if (doubleArea < 1) return std::nullopt;
  const Vec2 uvB = (b.uv - a.uv) * paint.texture->Size();
  const Vec2 uvC = (c.uv - a.uv) * paint.texture->Size();
  // The two lengths, divided by doubleArea, are the texture pixels passed per screen pixel along u
  // and v. A right triangle with legs of 100 screen pixels that spans 300 by 200 texture pixels
  // gives 30000 and 20000 over 10000; the smaller, 2, is above 1.85 and asks for level 1.
  const float slope =
      std::sqrt(std::min(SqrLength(ac * uvB.x - ab * uvC.x), SqrLength(ac * uvB.y - ab * uvC.y)));
  return LevelFor(slope / doubleArea);
}

}  // namespace

DrawList::DrawList() {
  _picture.runs.reserve(RESERVED_RUNS);
  _picture.vertices.reserve(RESERVED_VERTICES);
  // A fan of n corners needs 3 * (n - 2) indices, so three per vertex are always enough.
  _picture.indices.reserve(3 * RESERVED_VERTICES);
  _picture.meshes.reserve(RESERVED_RUNS);
  _picture.covers.reserve(RESERVED_COVERS);
  _texts.reserve(RESERVED_TEXTS);
}

void DrawList::Reset(Vec2 screenSize, const Rect& viewport, Color background) {
  _picture.screenSize = screenSize;
  _picture.viewport = viewport;
  _picture.background = background;
  _picture.runs.clear();
  _picture.vertices.clear();
  _picture.indices.clear();
  _picture.meshes.clear();
  _picture.covers.clear();
  _texts.clear();
  // The material and its shade are forgotten together. A pointer kept from the last frame could
  // match a changed or different material and bring back an outdated shade.
  _material = nullptr;
  _shade = {};
  // Must follow the new viewport, from which it computes _visible.
  SetClip(std::nullopt);
}

// Without a clip, polygons that cross the edge of the viewport are stored whole; _visible then
// serves only to skip those that lie outside.
void DrawList::SetClip(std::optional<Rect> clip) {
  _isClipping = clip.has_value();
  _visible = clip ? clip->Intersection(_picture.viewport) : _picture.viewport;
}

void DrawList::AddPolygon(const Paint& paint, std::span<const Vertex> corners) {
  if (corners.size() < 3) return;
  const Rect bounds = BoundsOf(corners);
  if (!IsInView(bounds)) return;

  std::optional<int> level;
  // Tries the triangles of the fan until one is not flat. If all are flat, level 0 is used.
  for (size_t i = 2; !level && i < corners.size(); ++i) {
    level = DetailLevel(paint, corners[0], corners[i - 1], corners[i]);
  }
  if (_isClipping && !_visible.Contains(bounds)) {
    // The level and bounds come from the uncut corners, so a moving clip does not change the
    // sharpness. Cutting may leave fewer than three corners, which AddFan ignores.
    AddFan(paint, ClippedPolygon(corners, _visible).Corners(), level.value_or(0), bounds);
  } else {
    AddFan(paint, corners, level.value_or(0), bounds);
  }
}

void DrawList::AddMesh(const Paint& paint, const Mesh& mesh) {
  // Tests the viewport and not _visible, because the clip does not apply to meshes.
  if (!_picture.viewport.Overlaps(mesh.bounds)) return;
  const auto corner = [&](size_t i) { return mesh.OnScreen(mesh.corners[mesh.indices[i]]); };
  std::optional<int> level;
  for (size_t i = 0; paint.texture && !level && i + 2 < mesh.indexCount; i += 3) {
    level = DetailLevel(paint, corner(i), corner(i + 1), corner(i + 2));
  }
  ++RunFor(paint, level.value_or(0), mesh.bounds, true).meshCount;
  _picture.meshes.push_back(mesh);
}

void DrawList::AddQuad(const Paint& paint, const Rect& rect, const Rect& uv, const Affine& toScreen,
                       Color color) {
  const PackedColor packed = Pack(color);
  // Leaves before a run is begun, so an invisible colour does not split the runs around it.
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
  const Vec2 stretch = rect.Size() / sprite.size;
  // The longer axis is the less reduced one. A 100 by 100 sprite drawn over 50 by 50 pixels has
  // scale 0.5, hence a minification of 2 and level 1.
  const float scale =
      std::sqrt(std::max(SqrLength(toScreen.xAxis * stretch.x), SqrLength(toScreen.yAxis * stretch.y)));
  const Paint paint{.texture = sprite.texture, .material = material, .scale = scale};
  const float area = std::abs(Cross(toScreen.xAxis, toScreen.yAxis) * rect.Area());
  const size_t count = sprite.outline.size();
  // An outline must fit the fixed array below, and must be worth its triangles: a sprite of 60 by
  // 60 pixels covers 3600, less than 4096, and is drawn as a plain quad.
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
  const bool isOpaque = color.a >= 1;
  AddQuad({.isOpaque = isOpaque}, rect, {}, toScreen, color);

  // Only an upright rectangle fills whole rows. The cover is taken from _visible, so a clip
  // narrower than the viewport yields none.
  if (!isOpaque || toScreen.xAxis.y != 0 || toScreen.yAxis.x != 0) return;
  const Rect filled = toScreen.Bounds(rect).Intersection(_visible);
  if (filled.IsEmpty() || filled.Width() < _picture.viewport.Width() - COVER_SLACK) return;
  // The quad has just gone into the last run, so that is the run the cover belongs to.
  _picture.covers.push_back({_picture.runs.size() - 1, filled.min.y, filled.max.y});
}

void DrawList::AddFan(const Paint& paint, std::span<const Vertex> corners, int detailLevel,
                      const Rect& bounds) {
  // Must precede RunFor, which could begin an empty run, and the unsigned count - 2, which would
  // wrap.
  if (corners.size() < 3) return;
  const auto first = static_cast<uint32_t>(_picture.vertices.size());
  const auto count = static_cast<uint32_t>(corners.size());
  Run& run = RunFor(paint, detailLevel, bounds, false);
  run.vertexCount += count;
  run.indexCount += 3 * (count - 2);
  for (const Vertex& corner : corners) _picture.vertices.push_back(corner);
  // Indices count from the start of the picture's vertices. Four corners beginning at 100 give
  // 100, 101, 102 and 100, 102, 103.
  for (uint32_t i = 2; i < count; ++i) {
    for (const uint32_t index : {first, first + i - 1, first + i}) _picture.indices.push_back(index);
  }
}

DrawList::Run& DrawList::RunFor(const Paint& paint, int detailLevel, const Rect& bounds, bool isMesh) {
  // The shade is worked out only when the material differs from the last one, and runs compare
  // shades, so two materials with equal shades can share a run.
  if (std::exchange(_material, paint.material) != paint.material) _shade = Shade::Of(paint.material);
  std::vector<Run>& runs = _picture.runs;
  // A run paints its polygons before its meshes. A polygon that follows a mesh therefore needs a
  // new run, or it would end up beneath that mesh.
  if (runs.empty() || runs.back().texture != paint.texture || runs.back().detailLevel != detailLevel ||
      runs.back().shade != _shade || runs.back().isOpaque != paint.isOpaque ||
      (!isMesh && runs.back().meshCount > 0)) {
    runs.push_back({paint.texture, detailLevel, _shade, paint.isOpaque});
  }
  // Sums whole bounds within the viewport, so overlaps count twice and the area is an upper limit.
  if (!paint.texture) runs.back().area += bounds.Intersection(_picture.viewport).Area();
  return runs.back();
}

}  // namespace magpie
