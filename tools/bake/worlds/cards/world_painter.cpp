/*
 * Paints a view of a world with cairo: first the coats of the ground from the bottom up, then the
 * props by depth. Props outside the view are dropped before their pictures are rendered, and each
 * picture is rendered once, however many props use it. The world's y axis points up and a bitmap's
 * down, so both the whole view and each bitmap drawn into it are flipped.
 */
#include "bake/worlds/cards/world_painter.h"

#include <map>

#include "bake/pipeline/job.h"

namespace magpie::bake {
namespace {

int Pixels(float length) {
  // At least 1, so that even a sliver gets a bitmap: 0.3 gives 1.
  return std::max(1, static_cast<int>(std::lround(length)));
}

void Transform(cairo_t* context, const Affine& by) {
  // Cairo takes the matrix column by column, so each axis goes in whole.
  const cairo_matrix_t matrix{by.xAxis.x, by.xAxis.y, by.yAxis.x, by.yAxis.y, by.origin.x, by.origin.y};
  cairo_transform(context, &matrix);
}

// Makes the context's units the pixels of a bitmap that is stretched over the rectangle.
void EnterBitmap(cairo_t* context, const Bitmap& bitmap, const Rect& rect) {
  cairo_translate(context, rect.min.x, rect.max.y);
  cairo_scale(context, rect.Width() / static_cast<float>(bitmap.Width()),
              -rect.Height() / static_cast<float>(bitmap.Height()));
}

void PaintCoat(cairo_t* context, const Ground::Coat& coat, float pixelsPerUnit) {
  cairo_save(context);
  for (const Line& line : coat.region.Outlines()) {
    // Without a current point, the first cairo_line_to merely starts the outline.
    cairo_new_sub_path(context);
    for (const Vec2 point : line) cairo_line_to(context, point.x, point.y);
    cairo_close_path(context);
  }
  const GroundPaint& paint = coat.paint;
  cairo_set_source_rgba(context, paint.color.r, paint.color.g, paint.color.b, paint.color.a);
  if (!paint.pattern) {
    cairo_fill(context);
  } else {
    const Rect& frame = paint.pattern->Frame();
    // The tile has whole pixels, but EnterBitmap stretches it over the exact frame, so rounding
    // does not change how often the pattern repeats.
    Bitmap tile = paint.pattern->Render(frame, Pixels(frame.Width() * pixelsPerUnit),
                                        Pixels(frame.Height() * pixelsPerUnit));
    // The path was fixed when it was built, so this turns the pattern and not the shape. The
    // pattern starts at the world's origin, whatever the view.
    Transform(context, Affine::From(Vec2(0), paint.patternAngle));
    EnterBitmap(context, tile, {Vec2(0), frame.Size()});
    tile.Paint([&](cairo_t* source) {
      cairo_set_source_surface(context, cairo_get_target(source), 0, 0);
      cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_REPEAT);
      cairo_fill(context);
      // Makes the context let go of the tile's surface, since the tile is destroyed before
      // cairo_restore.
      cairo_set_source_rgb(context, 0, 0, 0);
    });
  }
  cairo_restore(context);
}

// Each picture once, a little larger than its largest use, to make up for being resampled.
std::map<const Picture*, Bitmap> RenderPictures(Job& job, const std::vector<const Prop*>& props,
                                                float pixelsPerUnit) {
  constexpr float OVERSAMPLING = 1.5f;
  std::map<const Picture*, float> scales;
  for (const Prop* prop : props)
    scales[prop->picture] = std::max(scales[prop->picture], Length(prop->transform.yAxis));
  const std::vector<std::pair<const Picture*, float>> wanted(scales.begin(), scales.end());
  std::map<const Picture*, Bitmap> bitmaps;
  // The entries are made up front, so that the calls below assign to separate bitmaps and never
  // change the map itself.
  for (const auto& entry : wanted) bitmaps[entry.first];
  job.ForEach(wanted.size(), [&](size_t i) {
    const Picture& picture = *wanted[i].first;
    // A picture 2 units high, used at scales 1 and 1.2 with 45 pixels to the unit, gets 2 * 1.2 *
    // 45 * 1.5 = 162 pixels.
    const Vec2 size = picture.Bounds().Size() * wanted[i].second * pixelsPerUnit * OVERSAMPLING;
    bitmaps.at(&picture) = picture.Render(picture.Bounds(), Pixels(size.x), Pixels(size.y));
  });
  return bitmaps;
}

}  // namespace

Bitmap PaintWorld(Job& job, const World& world, const Rect& view, float pixelsPerUnit,
                  std::span<const Prop> more) {
  std::vector<const Prop*> props;
  for (const std::span<const Prop> list : {std::span(world.props), more}) {
    for (const Prop& prop : list) {
      if (prop.Bounds().Overlaps(view)) props.push_back(&prop);
    }
  }
  // Stable, so props of equal depth keep their order, the world's own before the added ones.
  std::ranges::stable_sort(props, {}, &Prop::depth);
  const std::map<const Picture*, Bitmap> bitmaps = RenderPictures(job, props, pixelsPerUnit);

  Bitmap result(Pixels(view.Width() * pixelsPerUnit), Pixels(view.Height() * pixelsPerUnit));
  result.Paint([&](cairo_t* context) {
    // Together these put the view's top left corner, min.x and max.y, at pixel (0, 0).
    cairo_scale(context, pixelsPerUnit, -pixelsPerUnit);
    cairo_translate(context, -view.min.x, -view.max.y);
    for (const Ground::Coat& coat : world.ground.Coats()) {
      if (coat.region.Bounds().Overlaps(view)) PaintCoat(context, coat, pixelsPerUnit);
    }
    for (const Prop* prop : props) {
      const Bitmap& bitmap = bitmaps.at(prop->picture);
      cairo_save(context);
      Transform(context, prop->transform);
      EnterBitmap(context, bitmap, prop->picture->Bounds());
      bitmap.DrawOn(context);
      cairo_restore(context);
    }
  });
  return result;
}

Rect ViewAround(Vec2 focus, Vec2 size, const Rect& limits) {
  // With limits from 0 to 10, size 4 and focus 9, the centre moves to 8 and the view is 6 to 10.
  // If the limits are smaller than the size, the view starts at their minimum and runs past their
  // maximum.
  return Rect::FromCenter(Max(limits.min + size / 2.0f, Min(focus, limits.max - size / 2.0f)), size);
}

}  // namespace magpie::bake
