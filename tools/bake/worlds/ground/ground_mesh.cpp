#include "bake/worlds/ground/ground_mesh.h"

#include <map>
#include <span>

#include "bake/worlds/scenery/world_textures.h"

namespace magpie::bake {
namespace {

using Corner = SceneryData::Corner;

// Meshes are cut into squares of this side, so that those out of view can be left out.
constexpr float CELL_SIZE = 8;
// Pixels from an outline. The fringe starts a little inside, to hide the cracks that rounding leaves.
constexpr float FRINGE_START = -0.1f;
constexpr float FRINGE_END = 1.1f;
// How far outside an outline the neighbouring coat is looked for.
constexpr float PROBE = 0.002f;
// Between colours that differ less in every channel, nobody sees the steps of an edge.
constexpr float LEAST_CONTRAST = 0.06f;
// Screen pixels that an outline may move by. Cutting one shape out of another, and rounding the corners of a
// band, leave runs of corners that show nothing but cost the rasteriser a triangle each; in a wide view far
// more of them show nothing.
constexpr float OUTLINE_TOLERANCE = 0.5f;
// The most pixels a unit of any view: the closest zoom on the largest canvas.
constexpr float CLOSEST_PIXELS_PER_UNIT = 200;

class MeshWriter {
public:
  MeshWriter(SceneryData& scenery, const Occlusion& occlusion, int sortingOrder, SceneryData::Views views)
      : _scenery(scenery), _occlusion(occlusion), _sortingOrder(sortingOrder), _views(views) {}

  // Three corners a triangle.
  void Add(std::span<const Corner> all, bool isOpaque, int sprite = SceneryData::NO_SPRITE) {
    const std::vector<Corner> triangles = Unhidden(all);
    if (triangles.empty()) return;
    SceneryData::Piece piece{.bounds = {triangles[0].position, triangles[0].position},
                             .sortingOrder = _sortingOrder,
                             .sprite = sprite,
                             .firstCorner = static_cast<uint32_t>(_scenery.corners.size()),
                             .firstIndex = static_cast<uint32_t>(_scenery.indices.size()),
                             .indexCount = static_cast<uint32_t>(triangles.size()),
                             .isOpaque = isOpaque,
                             .views = _views};
    std::map<std::array<float, 4>, uint16_t> known;
    for (const Corner& corner : triangles) {
      const auto [entry, isNew] = known.try_emplace(
          {corner.position.x, corner.position.y, corner.nudge.x, corner.nudge.y}, known.size());
      if (isNew) _scenery.corners.push_back(corner);
      _scenery.indices.push_back(entry->second);
      piece.bounds = piece.bounds.Union({corner.position, corner.position});
    }
    if (known.size() > UINT16_MAX) throw std::runtime_error("the ground is too intricate");
    piece.cornerCount = known.size();
    _scenery.pieces.push_back(piece);
  }

private:
  std::vector<Corner> Unhidden(std::span<const Corner> triangles) const {
    std::vector<Corner> shown;
    for (; !triangles.empty(); triangles = triangles.subspan(3)) {
      const Vec2 a = triangles[0].position, b = triangles[1].position, c = triangles[2].position;
      if (_occlusion.Hides({Min(Min(a, b), c), Max(Max(a, b), c)})) continue;
      shown.insert(shown.end(), triangles.begin(), triangles.begin() + 3);
    }
    return shown;
  }

  SceneryData& _scenery;
  const Occlusion& _occlusion;
  int _sortingOrder;
  SceneryData::Views _views;
};

// Calls visit(cell, triangles) for each rectangle of a grid through the origin that the region reaches into.
template <class Visit>
void ForEachCell(const Region& region, Vec2 cellSize, Visit visit) {
  const Vec2 first = region.Bounds().min / cellSize, last = region.Bounds().max / cellSize;
  for (int row = static_cast<int>(std::floor(first.y)); static_cast<float>(row) < last.y; ++row) {
    for (int column = static_cast<int>(std::floor(first.x)); static_cast<float>(column) < last.x; ++column) {
      const Rect cell{Vec2(column, row) * cellSize, Vec2(column + 1, row + 1) * cellSize};
      visit(cell, (region & Region::Of(cell)).Triangles());
    }
  }
}

void AddPlain(MeshWriter& writer, const Region& region, Color color) {
  ForEachCell(region, Vec2(CELL_SIZE), [&](const Rect& /*cell*/, const std::vector<Vec2>& points) {
    std::vector<Corner> corners;
    corners.reserve(points.size());
    for (const Vec2 point : points) corners.push_back({.position = point, .color = Pack(color)});
    writer.Add(corners, color.a >= 1);
  });
}

// The renderer cannot repeat a sprite, so the mesh is cut wherever the pattern starts again.
void AddPatterned(MeshWriter& writer, const Region& region, const GroundPaint& paint, int sprite) {
  const Affine toWorld = Affine::From(Vec2(0), paint.patternAngle);
  ForEachCell(region.Transformed(toWorld.Inverse()), paint.pattern->Frame().Size(),
              [&](const Rect& cell, const std::vector<Vec2>& points) {
                std::vector<Corner> corners;
                corners.reserve(points.size());
                for (const Vec2 point : points) {
                  corners.push_back({toWorld.Point(point), Vec2(0), (point - cell.min) / cell.Size(),
                                     Pack(Color::White())});
                }
                writer.Add(corners, true, sprite);
              });
}

Vec2 Outwards(Vec2 from, Vec2 to) {
  return Vec2(to.y - from.y, from.x - to.x) / Distance(from, to);
}

// The direction in which a corner moves when the edges on both sides of it move out by 1; sharp ones move
// less.
Vec2 Miter(Vec2 before, Vec2 corner, Vec2 after) {
  constexpr float LEAST_DIVISOR = 0.5f;
  const Vec2 first = Outwards(before, corner), second = Outwards(corner, after);
  return (first + second) / std::max(1 + Dot(first, second), LEAST_DIVISOR);
}

bool StandsOut(const GroundPaint& upper, const GroundPaint& lower) {
  const Color a = upper.color, b = lower.color;
  const float contrast = a.a * std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  return upper.pattern || lower.pattern || contrast >= LEAST_CONTRAST;
}

// The uppermost opaque coat at the point, with the outlines that the meshes have; null outside the ground.
const Ground::Coat* DrawnCoatAt(std::span<const Ground::Coat> coats, std::span<const Region> outlines,
                                Vec2 point) {
  for (size_t i = coats.size(); i-- > 0;) {
    if (coats[i].IsOpaque() && outlines[i].Contains(point)) return &coats[i];
  }
  return nullptr;
}

// Only where the coat ends over a lower one: where a higher one cuts it off, that one has the fringe.
void AddFringe(MeshWriter& writer, std::span<const Ground::Coat> coats, std::span<const Region> outlines,
               const Ground::Coat& coat, const Region& visible) {
  const PackedColor color = Pack(coat.paint.color);
  const float start = coat.IsOpaque() ? FRINGE_START : 0;
  std::map<std::pair<int, int>, std::vector<Corner>> cells;
  for (const Line& line : visible.Outlines()) {
    const auto at = [&](size_t i) { return line[i % line.size()]; };
    for (size_t i = line.size(); i < 2 * line.size(); ++i) {
      const Vec2 from = at(i), to = at(i + 1), middle = (from + to) / 2.0f;
      // A long edge may pass several neighbours.
      const bool showsLower = std::ranges::any_of(std::array{0.1f, 0.5f, 0.9f}, [&](float along) {
        const Ground::Coat* neighbour =
            DrawnCoatAt(coats, outlines, Lerp(from, to, along) + Outwards(from, to) * PROBE);
        return neighbour && neighbour < &coat && StandsOut(coat.paint, neighbour->paint);
      });
      if (!showsLower) continue;
      const Vec2 fromOut = Miter(at(i - 1), from, to), toOut = Miter(from, to, at(i + 2));
      const Corner a{from, fromOut * start, Vec2(0), color}, b{from, fromOut * FRINGE_END};
      const Corner c{to, toOut * FRINGE_END}, d{to, toOut * start, Vec2(0), color};
      std::vector<Corner>& cell =
          cells[{std::lround(middle.y / CELL_SIZE), std::lround(middle.x / CELL_SIZE)}];
      cell.insert(cell.end(), {a, b, c, a, c, d});
    }
  }
  for (const auto& [cell, corners] : cells) writer.Add(corners, false);
}

// The pieces for the views of at most so many pixels a unit.
void AddGroundMeshes(const Ground& ground, const WorldTextures& textures, const Occlusion& occlusion,
                     int sortingOrder, SceneryData::Views views, float pixelsPerUnit, SceneryData& scenery) {
  const std::vector<Ground::Coat>& coats = ground.Coats();
  // Cut out of one another's simplified outlines, the coats still meet without a crack.
  std::vector<Region> simple(coats.size());
  std::vector<Region> visible(coats.size());
  Region covered;
  for (size_t i = coats.size(); i-- > 0;) {
    simple[i] = coats[i].region.Simplified(OUTLINE_TOLERANCE / pixelsPerUnit);
    visible[i] = simple[i] - covered;
    if (coats[i].IsOpaque()) covered = covered + simple[i];
  }

  // What shows of the opaque coats never overlaps, so those of one colour can be drawn as one shape, without
  // the outlines where they meet.
  std::vector<std::pair<Color, Region>> plain;
  for (size_t i = 0; i < coats.size(); ++i) {
    if (!coats[i].IsOpaque() || coats[i].paint.pattern) continue;
    const auto same = std::ranges::find(plain, coats[i].paint.color, &std::pair<Color, Region>::first);
    if (same == plain.end()) {
      plain.emplace_back(coats[i].paint.color, visible[i]);
    } else {
      same->second = same->second + visible[i];
    }
  }

  // Pieces that are painted alike stay together, so that the renderer can draw them at one go.
  MeshWriter writer(scenery, occlusion, sortingOrder, views);
  for (const auto& [color, region] : plain) AddPlain(writer, region, color);
  for (size_t i = 0; i < coats.size(); ++i) {
    const GroundPaint& paint = coats[i].paint;
    if (paint.pattern) AddPatterned(writer, visible[i], paint, textures.Tiles(*paint.pattern).front());
  }
  for (size_t i = 0; i < coats.size(); ++i) {
    if (!coats[i].IsOpaque()) AddPlain(writer, visible[i], coats[i].paint.color);
    AddFringe(writer, coats, simple, coats[i], visible[i]);
  }
}

}  // namespace

void AddGroundMeshes(const Ground& ground, const WorldTextures& textures, const Occlusion& occlusion,
                     int sortingOrder, SceneryData& scenery) {
  using enum SceneryData::Views;
  AddGroundMeshes(ground, textures, occlusion, sortingOrder, Close, CLOSEST_PIXELS_PER_UNIT, scenery);
  AddGroundMeshes(ground, textures, occlusion, sortingOrder, Wide, SceneryData::WIDE_PIXELS_PER_UNIT,
                  scenery);
}

}  // namespace magpie::bake
