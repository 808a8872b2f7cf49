/*
 * Works out positions and texture shares in the picture's own rectangle and lets the transform
 * carry them to the screen. PaintSliced crosses three columns with three rows and adds a quad for
 * each pair that is left after cutting; PaintSector lays triangles around the centre. The painter
 * holds references to the draw list and the transform, so it must not outlive them.
 */
#include "engine/ui/widgets/image_painter.h"

#include <array>

#include "engine/assets/sprite.h"

namespace magpie {
namespace {

// One of the three bands of a sliced picture along an axis: where it lies, and which share of the picture
// it shows.
struct Band {
  float from = 0;
  float to = 0;
  float shareFrom = 0;
  float shareTo = 0;

  // Also true for a band that lies outside its cut: 80 to 100 cut to 0 to 50 becomes 80 to 50.
  bool IsEmpty() const { return to <= from; }

  Band Cut(float min, float max) const {
    // An empty band has to return here, since the share is found by dividing by its length. A band
    // from 20 to 180 that shows 0.2 to 0.8 and is cut at 100 ends at share 0.5, so the picture is
    // cropped and not squeezed.
    if (IsEmpty() || (min <= from && to <= max)) return *this;
    const auto shareAt = [this](float at) { return Lerp(shareFrom, shareTo, (at - from) / (to - from)); };
    const float start = std::max(from, min);
    const float end = std::min(to, max);
    return {start, end, shareAt(start), shareAt(end)};
  }
};

// For 0 to 200, ends of 20 out of 100 pixels and a scale of 1, the bands are 0 to 20, 20 to 180
// and 180 to 200, with shares split at 0.2 and 0.8. The number of pixels must not be zero.
std::array<Band, 3> Slice(float min, float max, float lowPixels, float highPixels, float pixels,
                          float scale) {
  const float low = min + lowPixels * scale;
  const float high = max - highPixels * scale;
  const float lowShare = lowPixels / pixels;
  const float highShare = 1 - highPixels / pixels;
  return {{{min, low, 0, lowShare}, {low, high, lowShare, highShare}, {high, max, highShare, 1}}};
}

}  // namespace

void ImagePainter::PaintSliced(const Rect& rect, const Rect& kept, float borderScale) const {
  if (!sprite) {
    list.AddRect(rect.Intersection(kept), toScreen, color);
    return;
  }
  const Sprite::Border& border = sprite->border;
  const auto columns = Slice(rect.min.x, rect.max.x, border.left, border.right, sprite->size.x, borderScale);
  const auto rows = Slice(rect.min.y, rect.max.y, border.bottom, border.top, sprite->size.y, borderScale);
  const Paint paint{
      .texture = sprite->texture, .material = material, .scale = borderScale * Length(toScreen.xAxis)};
  for (const Band& wholeRow : rows) {
    const Band y = wholeRow.Cut(kept.min.y, kept.max.y);
    for (const Band& wholeColumn : columns) {
      const Band x = wholeColumn.Cut(kept.min.x, kept.max.x);
      if (x.IsEmpty() || y.IsEmpty()) continue;
      const Rect uv{sprite->Uv({x.shareFrom, y.shareFrom}), sprite->Uv({x.shareTo, y.shareTo})};
      list.AddQuad(paint, {{x.from, y.from}, {x.to, y.to}}, uv, toScreen, color);
    }
  }
}

void ImagePainter::PaintSector(const Rect& rect, float share) const {
  constexpr int EIGHTHS = 8;
  // Where the ray of that share of a turn leaves the picture. Whole eighths give its corners and mid-sides.
  const auto rim = [](float turn) {
    // Sine goes to x and cosine to y, so the turn starts at the top and runs clockwise. At an
    // eighth both are equal, and dividing by the larger gives (1, 1), the top right corner.
    const float angle = turn * 360 * RADIANS_PER_DEGREE;
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    return 0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  const PackedColor packed = Pack(color);
  const auto vertex = [&](Vec2 at) {
    return Vertex{toScreen.Point(rect.min + at * rect.Size()), sprite ? sprite->Uv(at) : Vec2(0), packed};
  };

  const Paint paint{sprite ? sprite->texture : nullptr, material};
  const Vertex center = vertex(Vec2(0.5f));
  Vertex last = vertex(rim(0));
  // Steps of an eighth put a vertex on each corner that is passed; a longer step would cut it off.
  // A share of 0.3 makes three triangles, ending at 0.125, 0.25 and 0.3.
  for (int eighth = 0; eighth < share * EIGHTHS; ++eighth) {
    const Vertex next = vertex(rim(std::min(share, (eighth + 1.0f) / EIGHTHS)));
    list.AddPolygon(paint, std::array{center, next, last});
    last = next;
  }
}

}  // namespace magpie
