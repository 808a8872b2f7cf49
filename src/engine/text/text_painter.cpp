#include "engine/text/text_painter.h"

#include "engine/core/app_local.h"
#include "engine/render/draw_list.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"

namespace magpie {
namespace {

// In ems, from the baseline.
constexpr float UNDERLINE_TOP = -0.1f;
constexpr float UNDERLINE_BOTTOM = -0.18f;

// In pixels to the em. Glyphs come in a few sizes and are drawn a little smaller than they were rasterised,
// so that a growing text glides and does not fill the pages.
constexpr int RASTER_SIZES[] = {16, 22, 30, 40, 50, 62, 78, 100, 132, 180};
// Small text gets more pixels than it shows; the filter then averages them, which keeps thin strokes even.
constexpr float SMALL_TEXT = 36;
constexpr float SMALL_TEXT_OVERSAMPLING = 1.4f;
constexpr float SMALLEST_VISIBLE = 1;

int RasterSizeFor(float shown) {
  const float wanted = std::max(shown, std::min(shown, SMALL_TEXT) * SMALL_TEXT_OVERSAMPLING);
  return *std::lower_bound(std::begin(RASTER_SIZES), std::end(RASTER_SIZES) - 1, wanted);
}

// One coat of paint over the whole text: its shadow, its outline or its letters.
struct Coat {
  Affine toScreen;
  Color color;
  float emOutline = 0;
};

void PaintLine(DrawList& list, std::span<const ShapedText::Glyph> glyphs, const Coat& coat, int rasterSize) {
  auto& cache = AppLocal<GlyphCache>();
  float pen = 0;
  std::optional<float> underlineStart;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const ShapedText::Glyph& glyph = glyphs[i];
    if (glyph.index != 0 && !glyph.isSpace) {
      const GlyphCache::Picture& picture = cache.Get(*glyph.face, glyph.index, rasterSize, coat.emOutline);
      const Vec2 at = Vec2(pen, 0) + glyph.offset;
      if (picture.page) {
        list.AddQuad({.texture = picture.page}, {picture.emBounds.min + at, picture.emBounds.max + at},
                     picture.uv, coat.toScreen, coat.color);
      }
    }
    if (glyph.isUnderlined && !underlineStart) underlineStart = pen;
    pen += glyph.advance;
    if (underlineStart && (i + 1 == glyphs.size() || !glyphs[i + 1].isUnderlined)) {
      const Rect underline{{*underlineStart, UNDERLINE_BOTTOM}, {pen, UNDERLINE_TOP}};
      list.AddRect(underline.Grown(coat.emOutline), coat.toScreen, coat.color);
      underlineStart.reset();
    }
  }
}

}  // namespace

void PaintText(DrawList& list, const ShapedText& text, const TextLayout& layout, const Affine& toScreen,
               Color color, const TextEffects& effects) {
  const float em = layout.Size();
  const float shown = em * std::max(Length(toScreen.xAxis), Length(toScreen.yAxis));
  if (!(shown >= SMALLEST_VISIBLE)) return;
  const int rasterSize = RasterSizeFor(shown);

  const auto paint = [&](Vec2 offset, Color coatColor, float outline) {
    for (const TextLayout::Line& line : layout.Lines()) {
      const Affine emToBox{{em, 0}, {0, em}, line.origin + offset};
      PaintLine(list, text.Glyphs().subspan(line.begin, line.end - line.begin),
                {toScreen * emToBox, coatColor, outline / em}, rasterSize);
    }
  };
  // The coats below fade faster than the letters, or they would show through and darken them.
  const Color fade = Color::White().WithAlpha(color.a * color.a);
  if (effects.shadow != Vec2(0)) {
    paint(effects.shadow, effects.shadowColor.value_or(effects.outlineColor) * fade, effects.outline);
  }
  if (effects.outline > 0) paint(Vec2(0), effects.outlineColor * fade, effects.outline);
  paint(Vec2(0), color, 0);
}

}  // namespace magpie
