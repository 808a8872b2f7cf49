/*
 * Chooses how a picture is painted and where it lies. Draw takes the rectangle from PictureRect,
 * then passes a whole unsliced sprite straight to the draw list and leaves the sliced, partly
 * filled and plain ones to an ImagePainter. SolidRect repeats the same placing of borders to find
 * where the visible part of the sprite ends up, so a change to the slicing in one has to be made
 * in the other too.
 */
#include "engine/ui/widgets/image.h"

#include "engine/assets/attributes.h"
#include "engine/assets/sprite.h"
#include "engine/ui/widgets/image_painter.h"

namespace magpie {
namespace {

Vec2 BorderSize(const Sprite& sprite) {
  return {sprite.border.left + sprite.border.right, sprite.border.bottom + sprite.border.top};
}

// One factor for both axes, so that round corners stay round.
float ScaleThatFits(Vec2 size, Vec2 room, float largest) {
  // An axis without size sets no limit, which also avoids a division by zero. Borders of 40 in a
  // room of 30 give 0.75.
  if (size.x > 0) largest = std::min(largest, room.x / size.x);
  if (size.y > 0) largest = std::min(largest, room.y / size.y);
  return largest;
}

// Where a line of pixels, counted from the picture's low edge, lies along one axis of the rectangle from
// `from` to `to`, in which the picture keeps `low` and `high` pixels at its ends at that scale.
float Place(float pixel, float pixels, float from, float to, float low, float high, float scale) {
  // With 100 pixels, ends of 20, a scale of 1 and a rectangle from 0 to 200, pixel 10 lies at 10,
  // pixel 50 at 100 and pixel 95 at 195. The last line divides by the pixels between the ends; it
  // is reached only by a pixel strictly between them, so that is above zero.
  if (pixel <= low) return from + pixel * scale;
  if (pixel >= pixels - high) return to - (pixels - pixel) * scale;
  return Lerp(from + low * scale, to - high * scale, (pixel - low) / (pixels - low - high));
}

}  // namespace

// The preferred size depends on the sprite, so a different one invalidates the layout, and the
// same one costs nothing. Whether the image is plain is not touched: a plain one that gets a
// sprite and loses it again is a plain rectangle once more.
void Image::SetSprite(const Sprite* sprite) {
  if (std::exchange(_sprite, sprite) != sprite) InvalidateLayout();
}

void Image::SetPlainColor(Color color) {
  _isPlain = true;
  SetSprite(nullptr);
  SetColor(color);
}

void Image::SetNativeSize() {
  if (_sprite) GetRect().SetSize(_sprite->size);
}

std::optional<float> Image::PreferredSize(Axis axis) {
  // A sliced picture can take any size, so it states no preference. With its aspect preserved, a
  // sprite with a border does not count as sliced and reports its size.
  if (!_sprite || IsSliced()) return std::nullopt;
  return Along(_sprite->size, axis);
}

bool Image::Animate(std::string_view property, float value) {
  if (property != "amount") return Graphic::Animate(property, value);
  SetFillAmount(value);
  return true;
}

void Image::Configure(const Attributes& attributes) {
  Graphic::Configure(attributes);
  _sprite = attributes.GetSprite("sprite");
  // A colour beside a sprite only tints it; it does not make the image plain.
  _isPlain = !_sprite && attributes.Has("color");
  _maySlice = attributes.GetBool("sliced", _maySlice);
  _borderScale = attributes.GetFloat("borderScale", _borderScale);
  _preservesAspect = attributes.GetBool("preserveAspect");
  _fill = attributes.GetChoice<Fill>(
      "fill", {{"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}, {"radial", Fill::Radial}},
      Fill::None);
  SetFillAmount(attributes.GetFloat("amount", _amount));

  const RectTransform& rect = GetRect();
  // A size delta of zero means that no size was given only while the anchors coincide. On a
  // stretched axis it means as large as the area between the anchors, which must be kept.
  const bool isStretched = rect.IsStretched(Axis::Horizontal) || rect.IsStretched(Axis::Vertical);
  if (!isStretched && rect.SizeDelta() == Vec2(0)) SetNativeSize();
}

void Image::Draw(DrawList& list, const Affine& toScreen, Color color) {
  const Rect rect = PictureRect();
  // Without a fill direction the amount has no effect, even if it is 0.
  const float amount = _fill == Fill::None ? 1 : _amount;
  if ((!_sprite && !_isPlain) || amount == 0 || rect.IsEmpty() || !list.IsInView(toScreen.Bounds(rect)))
    return;

  const Material* material = GetMaterial().Get();
  const ImagePainter painter{list, _sprite, material, toScreen, color};
  if (amount == 1 && _sprite && !IsSliced()) {
    list.AddSprite(*_sprite, rect, toScreen, color, material);
    return;
  }
  // Only a partial radial fill ends here. A full one goes on below, where the choice of axis does
  // not matter because nothing is cut off.
  if (amount < 1 && _fill == Fill::Radial) {
    painter.PaintSector(rect, amount);
    return;
  }

  const Axis axis = _fill == Fill::Vertical ? Axis::Vertical : Axis::Horizontal;
  Rect filled = rect;
  // The low edge stays put: a width of 200 from 0 and an amount of 0.25 give 0 to 50.
  Along(filled.max, axis) -= (1 - amount) * Along(rect.Size(), axis);
  if (!IsSliced()) {
    painter.PaintSliced(rect, filled, 0);
    return;
  }
  // A sliced bar grows with its far end intact. Shorter than its two ends together, it is cut off.
  const float borderScale = ScaleThatFits(BorderSize(*_sprite), rect.Size(), _borderScale);
  // Take a width of 200 with ends of 20 each. At an amount of 0.5 the bar is 100 long with both
  // ends whole. At 0.1 the bar stays 40 long, but only the first 20 are painted. Across the fill
  // the maximum changes nothing, because the border scale already makes both ends fit.
  const Rect bar{rect.min, Max(filled.max, rect.min + BorderSize(*_sprite) * borderScale)};
  painter.PaintSliced(bar, filled, borderScale);
}

// The fill amount is left out, so a half-filled bar reports the same rectangle as a full one.
// Unsliced, 10 faint pixels of 100 take 20 units of a width of 200; inside a border kept at scale
// 1 they take 10.
Rect Image::SolidRect() const {
  const Rect rect = PictureRect();
  if (!_sprite) return rect;
  const bool isSliced = IsSliced();
  const Sprite::Border kept = isSliced ? _sprite->border : Sprite::Border{};
  const float scale = isSliced ? ScaleThatFits(BorderSize(*_sprite), rect.Size(), _borderScale) : 0;
  const Sprite::Border& faint = _sprite->faint;
  const Vec2 size = _sprite->size;
  const auto x = [&](float pixel) {
    return Place(pixel, size.x, rect.min.x, rect.max.x, kept.left, kept.right, scale);
  };
  const auto y = [&](float pixel) {
    return Place(pixel, size.y, rect.min.y, rect.max.y, kept.bottom, kept.top, scale);
  };
  return {{x(faint.left), y(faint.bottom)}, {x(size.x - faint.right), y(size.y - faint.top)}};
}

bool Image::IsSliced() const {
  return _sprite && _maySlice && !_preservesAspect && BorderSize(*_sprite) != Vec2(0);
}

Rect Image::PictureRect() const {
  const Rect rect = GetRect().LocalRect();
  if (!_sprite || !_preservesAspect) return rect;
  // There is no upper limit, so a small sprite is enlarged: 100 by 50 in a square of 200 becomes
  // 200 by 100, centred.
  const float scale = ScaleThatFits(_sprite->size, rect.Size(), std::numeric_limits<float>::max());
  return Rect::FromCenter(rect.Center(), _sprite->size * scale);
}

}  // namespace magpie
