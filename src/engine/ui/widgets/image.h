// Shows a sprite in its rectangle. A sprite with a border is sliced: the border keeps its size, and shrinks
// evenly in a rectangle that is too small for it. An image whose template gives a colour and no sprite is a
// plain rectangle; any other shows nothing while it has no sprite. It stops pointers either way.
//
// Attributes: sprite, sliced, borderScale, preserveAspect, fill="horizontal|vertical|radial" (from the left,
// from the bottom, clockwise from the top), amount, and those of Graphic. A node that was given no size and
// is not stretched takes the sprite's. Animates: amount.
#pragma once

#include "engine/ui/canvas/graphic.h"

namespace magpie {

struct Sprite;

class Image final : public Graphic {
public:
  enum class Fill { None, Horizontal, Vertical, Radial };

  Image() : Graphic(true) {}

  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite);
  // Makes the image a plain rectangle of that colour.
  void SetPlainColor(Color color);
  // A unit for each pixel of the sprite; nothing happens without one.
  void SetNativeSize();

  // The part of the rectangle in which the picture is more than faint, so without the shadow that a sprite
  // may have; all of it for a plain rectangle.
  Rect SolidRect() const;

  float FillAmount() const { return _amount; }
  // Clamped to 0..1; not a number counts as 0.
  void SetFillAmount(float amount) { _amount = amount > 0 ? std::min(amount, 1.0f) : 0; }

  std::optional<float> PreferredSize(Axis axis) override;
  bool Animate(std::string_view property, float value) override;

private:
  void Configure(const Attributes& attributes) override;
  void Draw(DrawList& list, const Affine& toScreen, Color color) override;
  bool IsSliced() const;
  Rect PictureRect() const;

  const Sprite* _sprite = nullptr;
  Fill _fill = Fill::None;
  float _amount = 1;
  float _borderScale = 1;
  bool _isPlain = false;
  bool _maySlice = true;
  bool _preservesAspect = false;
};

}  // namespace magpie
