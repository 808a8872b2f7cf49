/*
 * Cuts a row of glyphs into lines and positions them in a box. Arrange tries sizes from the
 * style's largest downwards, breaking the lines anew for each, then splits words or balances
 * centred lines if needed, and finally calls Place. Glyph widths are in ems, so trying another
 * size only changes how many ems the box holds and needs no new shaping. Measure runs the same
 * breaking once, at full size, on a shared scratch layout, so it leaves an arranged one alone.
 */
#include "engine/text/text_layout.h"

#include "engine/core/app_local.h"
#include "engine/text/line_breaker.h"
#include "engine/text/shaped_text.h"

namespace magpie {
namespace {

// In ems: the height of a single line, and how far its baseline lies below its middle, which centres
// capitals, digits and square scripts.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float BASELINE_DROP = 0.36f;
// Lets a text fit a box that was measured for it, in spite of rounding.
constexpr float EM_TOLERANCE = 0.01f;
constexpr float SHRINK_STEP = 0.96f;
// The search starts with a gap of half the width, and six halvings bring it to 1/128 of the width.
constexpr int BALANCE_ROUNDS = 6;

// The share of the spare room that lies left of the text, and above it.
float Share(HorizontalAlign align) {
  return align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Center ? 0.5f : 1;
}
float Share(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}

TextLayout::Line TrimmedLine(std::span<const ShapedText::Glyph> glyphs, size_t begin, size_t end) {
  while (end > begin && glyphs[end - 1].isSpace) --end;
  TextLayout::Line line{.begin = begin, .end = end};
  // Summed after trimming, so spaces at the end do not push a centred or right-aligned line aside.
  for (size_t i = begin; i < end; ++i) line.emWidth += glyphs[i].advance;
  return line;
}

}  // namespace

TextLayout::TextLayout() {
  _lines.reserve(1);
}

void TextLayout::Arrange(ShapedText& text, const TextStyle& style, Vec2 box) {
  const float smallest = style.minSize > 0 ? style.minSize : style.size * TextStyle::DEFAULT_SHRINK;
  _size = style.size;
  while (true) {
    // A box 200 wide holds 5 ems at size 40 and 10 ems at size 20.
    const Vec2 room = box / _size + EM_TOLERANCE;
    BreakAtLineFeedsOrWords(text, room.x, style.wrap);
    const Vec2 extent = EmExtent(text);
    _fits = _lines.empty() || (extent.x <= room.x && extent.y <= room.y);
    if (_fits || _size <= smallest) break;
    // The clamp makes the last try use exactly the smallest size, which also ends the loop.
    _size = std::max(_size * SHRINK_STEP, smallest);
  }

  // A box no wider than an em is left alone, as it would get about one character per line.
  // Splitting words does not reset _fits, so the layout still reports that the text did not fit.
  if (style.wrap && !_fits && box.x > _size) {
    Break(text, box.x / _size + EM_TOLERANCE, Breaking::Anywhere);
  } else if (style.wrap && style.align == HorizontalAlign::Center && _lines.size() > 1) {
    Balance(text);
  }
  Place(text, style, box);
}

Vec2 TextLayout::Measure(ShapedText& text, const TextStyle& style, float width) {
  auto& scratch = AppLocal<TextLayout>();
  // An unlimited width stays infinite after the division, so only line feeds break the text.
  scratch.BreakAtLineFeedsOrWords(text, width / style.size + EM_TOLERANCE, style.wrap);
  return scratch.EmExtent(text) * style.size;
}

// Fills each line greedily and goes back to the last permitted break once it is too wide. With
// advances of 1 and a width of 5, "ab cdef" overflows at "e" and is cut before "c", giving "ab"
// and "cdef".
void TextLayout::Break(ShapedText& text, float emWidth, Breaking breaking) {
  if (breaking != Breaking::AtLineFeeds) text.FindBreaks(AppLocal<LineBreaker>());
  const std::span<const ShapedText::Glyph> glyphs = text.Glyphs();
  _lines.clear();

  size_t begin = 0;
  while (begin < glyphs.size()) {
    size_t lastWord = begin;
    size_t lastCluster = begin;
    size_t end = begin;
    for (float width = 0; end < glyphs.size() && !glyphs[end].isLineFeed; ++end) {
      const ShapedText::Glyph& glyph = glyphs[end];
      if (glyph.mayStartLine) lastWord = end;
      if (end > begin && glyph.cluster != glyphs[end - 1].cluster) lastCluster = end;
      width += glyph.advance;
      // Spaces may hang over the edge, since TrimmedLine drops them from the line's end.
      if (breaking == Breaking::AtLineFeeds || width <= emWidth || glyph.isSpace) continue;
      const size_t cut = lastWord == begin && breaking == Breaking::Anywhere ? lastCluster : lastWord;
      // Without an earlier break the line runs on, too wide, until the next one. Requiring a cut
      // past the beginning also keeps each line from being empty and the outer loop from standing
      // still.
      if (cut > begin) {
        end = cut;
        break;
      }
    }
    _lines.push_back(TrimmedLine(glyphs, begin, end));
    // Skips the line feed itself. Two in a row make an empty line, but one at the very end adds
    // none.
    begin = end < glyphs.size() && glyphs[end].isLineFeed ? end + 1 : end;
  }
}

// Asks for the breaks between words only when some line is too wide without them.
void TextLayout::BreakAtLineFeedsOrWords(ShapedText& text, float emWidth, bool wrap) {
  Break(text, emWidth, Breaking::AtLineFeeds);
  if (wrap && EmExtent(text).x > emWidth) Break(text, emWidth, Breaking::BetweenWords);
}

// Finds the narrowest width that needs no more lines, so that no word is left alone under a long line.
void TextLayout::Balance(ShapedText& text) {
  const size_t count = _lines.size();
  float enough = EmExtent(text).x + EM_TOLERANCE;
  float tooNarrow = enough / 2;
  for (int round = 0; round < BALANCE_ROUNDS; ++round) {
    const float width = (enough + tooNarrow) / 2;
    Break(text, width, Breaking::BetweenWords);
    (_lines.size() == count ? enough : tooNarrow) = width;
  }
  // The last width tried may have been too narrow, so the lines are broken once more at the best
  // one.
  Break(text, enough, Breaking::BetweenWords);
}

void TextLayout::Place(const ShapedText& text, const TextStyle& style, Vec2 box) {
  // In a box 100 high, a text of 40 set in the middle has its top at 70. A text taller than the
  // box makes the spare room negative and stands out on both sides.
  const float top = box.y - (box.y - EmExtent(text).y * _size) * Share(style.verticalAlign);
  float baseline = top - (LINE_HEIGHT / 2 + BASELINE_DROP) * _size;
  // Serves an empty text, whose caret stands where its line would be.
  _end = {box.x * Share(style.align), baseline + BASELINE_DROP * _size};
  for (Line& line : _lines) {
    line.origin = {(box.x - line.emWidth * _size) * Share(style.align), baseline};
    baseline -= text.LineSpacing() * _size;
  }
  if (_lines.empty()) return;
  _end = _lines.back().origin + Vec2(0, BASELINE_DROP * _size);
  // Adds up every glyph from the last line's start, because the line's own width lacks the spaces
  // at its end and the caret must move past them.
  for (const ShapedGlyph& glyph : text.Glyphs().subspan(_lines.back().begin)) _end.x += glyph.advance * _size;
}

Vec2 TextLayout::EmExtent(const ShapedText& text) const {
  // Even without lines the height is that of one line. Three lines spaced at 1.22 take 1.2 + 2 ×
  // 1.22 = 3.64 ems.
  Vec2 extent(0, LINE_HEIGHT);
  for (const Line& line : _lines) extent.x = std::max(extent.x, line.emWidth);
  if (!_lines.empty()) extent.y += static_cast<float>(_lines.size() - 1) * text.LineSpacing();
  return extent;
}

}  // namespace magpie
