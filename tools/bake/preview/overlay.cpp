/*
 * Draws notes over a finished preview with cairo. The constructor derives one scale from the
 * widths of the bitmap and the view, so the two need the same proportions and the view a width
 * above zero. Each Draw method maps its points through ToPixels and paints at once, so later calls
 * lie over earlier ones.
 */
#include "bake/preview/overlay.h"

#include <fmt/ranges.h>

namespace magpie::bake {
namespace {

constexpr float TEXT_SIZE = 12;
constexpr double FULL_TURN = 2 * std::numbers::pi;

}  // namespace

void DrawCaption(cairo_t* context, Vec2 at, const std::string& text) {
  cairo_set_font_size(context, TEXT_SIZE);
  cairo_text_extents_t extents;
  cairo_text_extents(context, text.c_str(), &extents);
  // Cairo places text by the left end of its baseline. A third of the text size, 4 units, brings
  // the middle of the letters to about at.y.
  cairo_move_to(context, at.x - extents.width / 2, at.y + TEXT_SIZE / 3);
  cairo_text_path(context, text.c_str());
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_set_line_width(context, 3);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  // Keeps the path for the fill below, which covers the inner half of the halo.
  cairo_stroke_preserve(context);
  cairo_set_source_rgb(context, 0, 0, 0);
  cairo_fill(context);
}

Overlay::Overlay(Bitmap& bitmap, const Rect& view)
    : _bitmap(bitmap), _view(view), _pixelsPerUnit(static_cast<float>(bitmap.Width()) / view.Width()) {}

Vec2 Overlay::ToPixels(Vec2 point) const {
  // Turns y over, as it grows upwards in the world and downwards in the bitmap. In a view from (0,
  // 0) to (10, 20) at 5 pixels per unit, (2, 18) lands on (10, 10).
  return Vec2(point.x - _view.min.x, _view.max.y - point.y) * _pixelsPerUnit;
}

void Overlay::DrawGrid() {
  constexpr float LEAST_GAP = 60;  // Pixels.
  // Rounded up to whole units to keep the gap: at 25 pixels per unit 2.4 becomes 3, and the lines
  // are 75 pixels apart.
  const int step = static_cast<int>(std::ceil(LEAST_GAP / _pixelsPerUnit));
  _bitmap.Paint([&](cairo_t* context) {
    for (const int axis : {0, 1}) {
      // The division cuts towards zero, which puts the lines on multiples of step: with a step of
      // 3, a view from 7.5 starts at 6 and one from -7.5 at -6.
      for (int line = static_cast<int>(_view.min[axis]) / step * step;
           line < static_cast<int>(_view.max[axis]) + 1; line += step) {
        Vec2 from = _view.min, to = _view.max;
        from[axis] = to[axis] = static_cast<float>(line);
        cairo_move_to(context, ToPixels(from).x, ToPixels(from).y);
        cairo_line_to(context, ToPixels(to).x, ToPixels(to).y);
        cairo_set_source_rgba(context, 0, 0, 0, 0.22);
        cairo_set_line_width(context, 1);
        cairo_stroke(context);
        // The numbers stand along the bottom and left edges, moved inwards by the text size to
        // stay on the bitmap.
        DrawCaption(context, ToPixels(from) + (axis == 0 ? Vec2(0, -TEXT_SIZE) : Vec2(TEXT_SIZE, 0)),
                    fmt::to_string(line));
      }
    }
    for (int area = 0; area < AREA_COUNT; ++area) {
      const Vec2 corner = ToPixels(AreaRect(area).min), size = AREA_SIZE * _pixelsPerUnit;
      // The corner is the lower left one, and up is negative in pixels.
      cairo_rectangle(context, corner.x, corner.y, size.x, -size.y);
    }
    // One stroke for all areas, so that the half-clear red does not double where outlines meet.
    cairo_set_source_rgba(context, 1, 0, 0, 0.6);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
  });
}

void Overlay::DrawSpots(std::span<const Spot> spots) {
  _bitmap.Paint([&](cairo_t* context) {
    for (const Spot& spot : spots) {
      if (!_view.Contains(spot.at)) continue;
      const Vec2 at = ToPixels(spot.at);
      cairo_arc(context, at.x, at.y, spot.IsByHand() ? 4 : 2, 0, FULL_TURN);
      cairo_set_source_rgb(context, spot.IsByHand() ? 1 : 0, 0, 1);
      cairo_fill(context);
      if (!spot.IsByHand()) continue;
      DrawCaption(context, at + Vec2(0, TEXT_SIZE),
                  spot.name.empty() ? fmt::format("{}", fmt::join(spot.tags, " ")) : "@" + spot.name);
    }
  });
}

void Overlay::DrawRings(std::span<const Target> targets) {
  _bitmap.Paint([&](cairo_t* context) {
    for (const Target& target : targets) {
      const Vec2 at = ToPixels(target.Position());
      // Half the diagonal, so the ring passes through the corners of the tap area: 3 by 4 units
      // give a radius of 2.5.
      const float radius = Length(target.kind->TapSize()) / 2 * _pixelsPerUnit;
      cairo_arc(context, at.x, at.y, radius, 0, FULL_TURN);
      // Hardness 1 gives (0, 0.6, 0), 2 gives (1, 0.6, 0) and 3 gives (1, 0, 0): red is full
      // before green starts to fade.
      cairo_set_source_rgb(context, Clamp01(target.Hardness() - 1), 0.6f * Clamp01(3 - target.Hardness()), 0);
      cairo_set_line_width(context, 3);
      cairo_stroke(context);
      DrawCaption(context, at + Vec2(0, radius), target.kind->name);
    }
  });
}

}  // namespace magpie::bake
