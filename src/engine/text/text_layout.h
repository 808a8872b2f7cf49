// Sets shaped text in a box: it wraps at the largest size that fits, down to the style's smallest. What still
// does not fit is broken inside words and may stand out of the box; it is never cut off. Positions are in the
// box's units, from its bottom left corner. Arranging again reuses the memory.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/text_style.h"

namespace magpie {

class ShapedText;

class TextLayout {
public:
  static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

  struct Line {
    // The glyphs [begin, end), without the spaces at the line's end.
    size_t begin = 0;
    size_t end = 0;
    float emWidth = 0;
    // Where the baseline starts.
    Vec2 origin{0};
  };

  TextLayout();

  void Arrange(ShapedText& text, const TextStyle& style, Vec2 box);
  // The room that the text takes at its full size in a box of this width, which may be UNLIMITED.
  static Vec2 Measure(ShapedText& text, const TextStyle& style, float width);

  std::span<const Line> Lines() const { return _lines; }
  // The height of an em after shrinking.
  float Size() const { return _size; }
  // The point after the last character, spaces included, in the middle of the last line.
  Vec2 End() const { return _end; }
  // False when the text stands out of the box, or a word was too wide for it.
  bool Fits() const { return _fits; }

private:
  enum class Breaking { AtLineFeeds, BetweenWords, Anywhere };

  void Break(ShapedText& text, float emWidth, Breaking breaking);
  void BreakAtLineFeedsOrWords(ShapedText& text, float emWidth, bool wrap);
  void Balance(ShapedText& text);
  void Place(const ShapedText& text, const TextStyle& style, Vec2 box);
  Vec2 EmExtent(const ShapedText& text) const;

  std::vector<Line> _lines;
  float _size = 0;
  Vec2 _end{0};
  bool _fits = true;
};

}  // namespace magpie
