/*
 * Reads a font from memory with HarfBuzz, tells which characters it covers, cuts it down and draws
 * lines of text with cairo. The constructor builds one HarfBuzz font, which the other methods read
 * and leave unchanged. Its scale stays at the default, the face's units per em, so shaping results
 * and outlines are in those units until Render has cairo scale them to pixels.
 */
#include "bake/text/typeface.h"

#include <cmath>
#include <span>
#include <stdexcept>

#include <glib.h>
#include <hb-subset.h>

namespace magpie::bake {
namespace {

// In ems.
constexpr float CAPITAL_HEIGHT = 0.72f;
constexpr float SIDE_MARGIN = 0.08f;

template <class T>
auto Owned(T* object, void (*destroy)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

// Adds a glyph's outline to the path of the cairo context that is passed along as its data.
auto CairoPen() {
  // Quadratic curves need no callback, since HarfBuzz turns them into cubic ones, and cairo_fill
  // closes open outlines by itself.
  auto pen = Owned(hb_draw_funcs_create(), hb_draw_funcs_destroy);
  hb_draw_funcs_set_move_to_func(
      pen.get(),
      [](hb_draw_funcs_t*, void* context, hb_draw_state_t*, float x, float y, void*) {
        cairo_move_to(static_cast<cairo_t*>(context), x, y);
      },
      nullptr, nullptr);
  hb_draw_funcs_set_line_to_func(
      pen.get(),
      [](hb_draw_funcs_t*, void* context, hb_draw_state_t*, float x, float y, void*) {
        cairo_line_to(static_cast<cairo_t*>(context), x, y);
      },
      nullptr, nullptr);
  hb_draw_funcs_set_cubic_to_func(
      pen.get(),
      [](hb_draw_funcs_t*, void* context, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x,
         float y, void*) { cairo_curve_to(static_cast<cairo_t*>(context), x1, y1, x2, y2, x, y); },
      nullptr, nullptr);
  return pen;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  if (text.empty()) return characters;
  // The loop below trusts each lead byte for the length of its character, so bad bytes must be
  // caught first. A nul byte counts as bad too.
  if (!g_utf8_validate_len(text.data(), text.size(), nullptr))
    throw std::runtime_error("the text is not UTF-8");
  for (const char* next = text.data(); next < text.data() + text.size(); next = g_utf8_next_char(next)) {
    characters += static_cast<char32_t>(g_utf8_get_char(next));
  }
  return characters;
}

Typeface::Typeface(std::string_view bytes) {
  // The copy lets the caller free its bytes. The font keeps the face, and the face the blob, after
  // these handles go.
  const auto blob =
      Owned(hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr),
            hb_blob_destroy);
  const auto face = Owned(hb_face_create(blob.get(), 0), hb_face_destroy);
  // HarfBuzz answers unreadable bytes with an empty face, not with null, so the glyph count is
  // what tells.
  if (hb_face_get_glyph_count(face.get()) == 0) throw std::runtime_error("the file is not a font");
  _font.reset(hb_font_create(face.get()));
}

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_font.get(), character, &glyph);
}

std::string Typeface::Subset(std::u32string_view characters) const {
  const auto input = Owned(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
  hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
  for (const char32_t character : characters) hb_set_add(hb_subset_input_unicode_set(input.get()), character);
  // The font's licence asks that its notices, which are among the names, go wherever it goes.
  hb_set_t* names = hb_subset_input_set(input.get(), HB_SUBSET_SETS_NAME_ID);
  // An empty set turned inside out holds every name, where HarfBuzz by default keeps just a few.
  hb_set_clear(names);
  hb_set_invert(names);

  const auto face = Owned(hb_subset_or_fail(hb_font_get_face(_font.get()), input.get()), hb_face_destroy);
  if (!face) throw std::runtime_error("the font cannot be subset");
  const auto blob = Owned(hb_face_reference_blob(face.get()), hb_blob_destroy);
  unsigned length = 0;
  const char* bytes = hb_blob_get_data(blob.get(), &length);
  return {bytes, length};
}

Bitmap Typeface::Render(std::string_view text, std::string_view language, float size, int height,
                        Color color) const {
  const auto buffer = Owned(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), text.data(), text.size(), 0, -1);
  // Set before the guess, which fills in what is still unset and would take the language from the
  // process's locale.
  hb_buffer_set_language(buffer.get(), hb_language_from_string(language.data(), language.size()));
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(_font.get(), buffer.get(), nullptr, 0);

  const unsigned count = hb_buffer_get_length(buffer.get());
  const std::span glyphs(hb_buffer_get_glyph_infos(buffer.get(), nullptr), count);
  const std::span positions(hb_buffer_get_glyph_positions(buffer.get(), nullptr), count);
  const float scale = size / hb_face_get_upem(hb_font_get_face(_font.get()));
  float width = 2 * SIDE_MARGIN * size;
  for (const hb_glyph_position_t& position : positions) width += position.x_advance * scale;

  Bitmap bitmap(static_cast<int>(std::ceil(width)), height);
  bitmap.Paint([&](cairo_t* context) {
    const auto pen = CairoPen();
    // The baseline, on a whole pixel: for height 100 and size 50 it is (100 + 36) / 2 = 68, so
    // capitals span 32 to 68, round the middle at 50.
    cairo_translate(context, SIDE_MARGIN * size, std::round((height + CAPITAL_HEIGHT * size) / 2));
    cairo_scale(context, scale, -scale);
    for (unsigned i = 0; i < count; ++i) {
      // An offset shifts this glyph alone; the translation after the drawing takes it back while
      // adding the advance.
      cairo_translate(context, positions[i].x_offset, positions[i].y_offset);
      hb_font_get_glyph_shape(_font.get(), glyphs[i].codepoint, pen.get(), context);
      cairo_translate(context, positions[i].x_advance - positions[i].x_offset, -positions[i].y_offset);
    }
    cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
    // One fill for the whole line, so that glyphs that overlap do not darken each other in a
    // translucent colour.
    cairo_fill(context);
  });
  return bitmap;
}

}  // namespace magpie::bake
