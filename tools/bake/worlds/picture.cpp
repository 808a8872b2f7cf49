/*
 * Places an SVG in world units around a standing point and answers where it covers things. The
 * constructor renders a coarse mask, finds the drawn part in it, then picks pivot and scale to set
 * the frame and bounds. The shadow comes last because measuring it calls Covers, which needs the
 * mask, frame and bounds. Render draws from the SVG itself, so its sharpness does not depend on
 * the mask.
 */
#include "bake/worlds/picture.h"

#include "bake/pictures/picture_package.h"
#include "bake/pipeline/bake_error.h"
#include "bake/pipeline/files.h"
#include "bake/pipeline/words.h"

namespace magpie::bake {
namespace {

constexpr float SVG_UNITS_PER_UNIT = 100;
constexpr float PACKAGE_PICTURE_SIZE = 1.2f;
constexpr float MASK_PIXELS = 160;
constexpr int COVERING_ALPHA = 128;

}  // namespace

std::string PictureName(std::string_view source) {
  if (source.starts_with(PicturePackage::PREFIX)) source.remove_prefix(PicturePackage::PREFIX.size());
  return Stem(source);
}

Picture::Picture(Svg svg, std::string source, std::string label)
    : _svg(std::move(svg)), _source(std::move(source)), _label(std::move(label)) {
  const Vec2 size = _svg.Size();
  // The longer side gets 160 pixels: a viewBox of 200 by 100 is scaled by 0.8 to a mask of 160 by
  // 80.
  _mask = _svg.Render(MASK_PIXELS / std::max(size.x, size.y));
  const PixelRect visible = _mask.VisibleBounds();
  if (visible.width == 0) throw BakeError(_source, "the picture is empty");

  // In SVG units from the bottom left corner of the viewBox.
  const Vec2 pixel = size / Vec2(_mask.Width(), _mask.Height());
  // Mask rows count from the top while y runs up, so the bottom row gives the lower edge.
  const Rect drawn{Vec2(visible.x, _mask.Height() - visible.Bottom()) * pixel,
                   Vec2(visible.Right(), _mask.Height() - visible.y) * pixel};
  Vec2 pivot(size.x / 2, 0);
  float scale = 1 / SVG_UNITS_PER_UNIT;
  if (_source.starts_with(PicturePackage::PREFIX)) {
    // Package pictures stand on the middle of their drawn lower edge, and their longest drawn side
    // becomes 1.2 units, whatever their viewBox.
    pivot = {drawn.Center().x, drawn.min.y};
    scale = PACKAGE_PICTURE_SIZE / std::max(drawn.Width(), drawn.Height());
  } else if (const auto text = _svg.Attribute("data-pivot")) {
    const std::vector<float> numbers = ParseNumbers(*text);
    if (numbers.size() != 2) throw BakeError(_source, "data-pivot must be two numbers");
    // The attribute is in viewBox coordinates with y down. In a viewBox from (0, 0) to (200, 100),
    // the numbers 50 and 90 give the pivot (50, 10) and a frame from (-0.5, -0.1) to (1.5, 0.9).
    pivot = {numbers[0] - _svg.ViewBox().min.x, _svg.ViewBox().max.y - numbers[1]};
  }
  _frame = {-pivot * scale, (size - pivot) * scale};
  _bounds = {(drawn.min - pivot) * scale, (drawn.max - pivot) * scale};
  _isFlat = _svg.Attribute("data-flat") == "1";
  _shadow = MeasureShadow(ParseNumber(_svg.Attribute("data-shadow").value_or("1")));
}

bool Picture::Covers(Vec2 point) const {
  if (!_bounds.Contains(point)) return false;
  const Vec2 share = (point - _frame.min) / _frame.Size();
  const auto pixel = [](float part, int count) {
    // A point on the far edge has a share of 1 and would land one pixel past the end without the
    // clamp.
    return std::clamp(static_cast<int>(part * static_cast<float>(count)), 0, count - 1);
  };
  return _mask.Alpha(pixel(share.x, _mask.Width()), pixel(1 - share.y, _mask.Height())) >= COVERING_ALPHA;
}

// The shadow is a little wider than the foot of the picture, and a tree's is wider than its trunk.
Rect Picture::MeasureShadow(float scale) const {
  constexpr int COLUMNS = 40;
  constexpr float WIDER_THAN_FOOT = 1.22f;
  constexpr float LEAST_SHARE_OF_WIDTH = 0.68f;
  constexpr float FLATNESS = 0.3f;
  constexpr float MOST_SHARE_OF_HEIGHT = 0.5f;
  constexpr float DEEPEST = 1.1f;

  std::optional<Rect> foot;
  for (const float height : {0.03f, 0.08f, 0.14f, 0.2f}) {
    for (int column = 0; column <= COLUMNS; ++column) {
      const Vec2 point = _bounds.min + _bounds.Size() * Vec2(static_cast<float>(column) / COLUMNS, height);
      if (Covers(point)) foot = Rect{point, point}.Union(foot.value_or(Rect{point, point}));
    }
  }
  // The foot spans the covered points in four rows within the lowest fifth. If none is covered,
  // the whole bounds stand in.
  const Rect base = foot.value_or(_bounds);
  const float width = std::max(base.Width() * WIDER_THAN_FOOT, _bounds.Width() * LEAST_SHARE_OF_WIDTH);
  // For bounds of 1 by 2 with a foot 0.4 wide, the width is max(0.488, 0.68) = 0.68 and the depth
  // min(0.204, 1, 1.1) = 0.204.
  const float depth = std::min({width * FLATNESS, _bounds.Height() * MOST_SHARE_OF_HEIGHT, DEEPEST});
  const Vec2 center(Lerp(base.Center().x, _bounds.Center().x, 0.5f),
                    std::max(0.0f, _bounds.min.y) + depth / 8);
  return Rect::FromCenter(center, Vec2(width, depth) * scale);
}

Bitmap Picture::Render(const Rect& rect, int width, int height) const {
  Bitmap bitmap(width, height);
  bitmap.Paint([&](cairo_t* context) {
    // Cairo applies the last of these steps first: SVG units become world units, then move
    // relative to the top left corner of `rect`, then become pixels.
    cairo_scale(context, width / double{rect.Width()}, height / double{rect.Height()});
    cairo_translate(context, _frame.min.x - rect.min.x, rect.max.y - _frame.max.y);
    cairo_scale(context, _frame.Width() / _svg.Size().x, _frame.Height() / _svg.Size().y);
    _svg.DrawOn(context);
  });
  return bitmap;
}

}  // namespace magpie::bake
