// A vector picture as a thing in the world: measured in world units from its standing point, y up, and with a
// coarse mask that tells where it covers what is behind it.
#pragma once

#include <set>
#include <string>

#include "bake/pictures/svg.h"

namespace magpie::bake {

// "bucket" for both "noto:bucket" and "art/scenery/harbour/bucket.svg": to a player they are the same thing.
std::string PictureName(std::string_view source);

class Picture {
public:
  // `label` names it and its colours in reports. Throws BakeError for a picture that shows nothing.
  Picture(Svg svg, std::string source, std::string label);

  const std::string& Source() const { return _source; }
  const std::string& Label() const { return _label; }
  // Every picture that can be seen in this one, itself included.
  const std::set<std::string>& Shows() const { return _svg.Sources(); }
  // The whole viewBox.
  const Rect& Frame() const { return _frame; }
  // Around all that is not transparent.
  const Rect& Bounds() const { return _bounds; }
  float LongestSide() const { return std::max(_bounds.Width(), _bounds.Height()); }
  bool IsFlat() const { return _isFlat; }
  // The ellipse that it casts on the ground; empty for none.
  const Rect& Shadow() const { return _shadow; }
  bool Covers(Vec2 point) const;

  // The part inside `rect`, stretched over a bitmap of that size.
  Bitmap Render(const Rect& rect, int width, int height) const;

private:
  Rect MeasureShadow(float scale) const;

  Svg _svg;
  std::string _source;
  std::string _label;
  Rect _frame;
  Rect _bounds;
  Rect _shadow;
  bool _isFlat = false;
  Bitmap _mask;  // Over _frame.
};

}  // namespace magpie::bake
