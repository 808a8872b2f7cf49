/*
 * Opens one font file twice: HarfBuzz turns text into glyph numbers and positions, and FreeType
 * turns a glyph number into a grey bitmap. Both read the bytes of `_file` where they lie, so that
 * string must not change and must outlive them; it is declared before `_libraries` and so
 * destroyed after it. Shape reuses one buffer, and Rasterise one stroker and the face's own glyph
 * slot, so calls on the same face must not overlap.
 */
#include "engine/text/font_face.h"

#include <cstring>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace magpie {
namespace {

constexpr float FIXED_POINT_ONE = 64;
constexpr FT_Pos NARROW_HOLE_OUTLINES = 3;

template <auto Free>
struct Freer {
  void operator()(auto* pointer) const { Free(pointer); }
};

template <class Pointer, auto Free>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Freer<Free>>;

using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

// FreeType converts a glyph in place: it frees the old one on success and keeps it on failure.
bool Convert(OwnedGlyph& glyph, auto conversion) {
  // Ownership is given up first, so that the reset below does not free a glyph that the conversion
  // has already freed.
  FT_Glyph raw = glyph.release();
  const FT_Error error = conversion(&raw);
  glyph.reset(raw);
  return error == 0;
}

// Removes the holes, such as those of an 8, that an outline of this width all but closes. The stroker would
// turn them inside out and leave a speck of the background showing.
void FillNarrowHoles(FT_Outline& shape, FT_Pos outline) {
  // Holes wind against the solid contours, so a contour that turns the other way from the outline
  // as a whole is a hole.
  const FT_Orientation solid = FT_Outline_Get_Orientation(&shape);
  using Count = decltype(shape.n_points);
  Count keptContours = 0;
  Count keptPoints = 0;
  for (Count i = 0, first = 0; i < shape.n_contours; ++i) {
    // `contours` holds the index of each contour's last point. With 3 and 7, the second contour
    // starts at 4, so its own last point is 3 and its count 4.
    auto last = static_cast<Count>(shape.contours[i] - first);
    const auto count = static_cast<Count>(last + 1);
    FT_Outline contour{1, count, shape.points + first, shape.tags + first, &last, shape.flags};
    first += count;

    FT_BBox box;
    FT_Outline_Get_CBox(&contour, &box);
    // Both sides are in 64ths of a pixel. An outline of 2 pixels is 128, so the limit is 384: a
    // hole 5 pixels across goes and one of 6 stays.
    const bool isNarrow = std::min(box.xMax - box.xMin, box.yMax - box.yMin) < NARROW_HOLE_OUTLINES * outline;
    if (isNarrow && FT_Outline_Get_Orientation(&contour) != solid) continue;
    // Kept points slide down over the dropped ones. The two ranges can overlap, which memcpy would
    // not allow.
    std::memmove(shape.points + keptPoints, contour.points, count * sizeof(*contour.points));
    std::memmove(shape.tags + keptPoints, contour.tags, count * sizeof(*contour.tags));
    keptPoints += count;
    shape.contours[keptContours++] = keptPoints - 1;
  }
  shape.n_contours = keptContours;
  shape.n_points = keptPoints;
}

}  // namespace

// Members are destroyed from the last to the first, so the stroker goes before the FreeType
// library that it was made from.
struct FontFace::Libraries {
  // Owns the face.
  Owned<FT_Library, FT_Done_FreeType> freeType;
  FT_Face face = nullptr;
  Owned<FT_Stroker, FT_Stroker_Done> stroker;
  Owned<hb_font_t*, hb_font_destroy> font;
  Owned<hb_buffer_t*, hb_buffer_destroy> buffer{hb_buffer_create()};
};

FontFace::FontFace(std::string file)
    : _file(std::move(file)),
      _id(std::hash<std::string>()(_file)),
      _libraries(std::make_unique<Libraries>()) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  _libraries->freeType.reset(library);

  FT_Stroker stroker = nullptr;
  // The order matters: the face must have opened before its flags are read. On failure the
  // library, already owned, frees the face.
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(_file.data()),
                         static_cast<FT_Long>(_file.size()), 0, &_libraries->face) != 0 ||
      !FT_IS_SCALABLE(_libraries->face) || FT_Stroker_New(library, &stroker) != 0) {
    throw std::runtime_error("not a scalable font");
  }
  _libraries->stroker.reset(stroker);

  const Owned<hb_blob_t*, hb_blob_destroy> blob(
      hb_blob_create(_file.data(), _file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so these
  // local owners may let go.
  const Owned<hb_face_t*, hb_face_destroy> face(hb_face_create(blob.get(), 0));
  _libraries->font.reset(hb_font_create(face.get()));
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
  hb_codepoint_t index = 0;
  return hb_font_get_nominal_glyph(_libraries->font.get(), character, &index);
}

void FontFace::Shape(std::string_view text, size_t begin, size_t end, std::string_view language,
                     std::vector<ShapedGlyph>& glyphs) {
  hb_buffer_t* buffer = _libraries->buffer.get();
  hb_buffer_clear_contents(buffer);
  // HarfBuzz gets the whole text and not just the run, so it can see the neighbouring characters,
  // and clusters count from the start of the text: a run from byte 10 begins with cluster 10.
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), begin,
                     static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
  // Fills in only what is still unset, such as the script, so the direction and language must be
  // set before it.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(_libraries->font.get(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  // A new HarfBuzz font measures in the font's own units, so an advance of 600 in a face of 1000
  // units an em becomes 0.6.
  const float em = _libraries->face->units_per_EM;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({.face = this,
                      .index = infos[i].codepoint,
                      .cluster = infos[i].cluster,
                      .advance = positions[i].x_advance / em,
                      .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / em});
  }
}

void FontFace::Rasterise(uint32_t index, int size, float outline, GlyphBitmap& bitmap) {
  // Emptied first, so that each early return below leaves an empty bitmap.
  bitmap.width = bitmap.height = 0;
  bitmap.coverage.clear();

  // No hinting: a glyph keeps its shape at every size, so text does not wobble while it grows.
  FT_Face face = _libraries->face;
  FT_Glyph loaded = nullptr;
  // A glyph without points, such as a space, ends here. FT_Get_Glyph comes last and makes a copy,
  // so the steps below can change it without touching the face.
  if (FT_Set_Pixel_Sizes(face, 0, size) != 0 ||
      FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      face->glyph->outline.n_points == 0 || FT_Get_Glyph(face->glyph, &loaded) != 0) {
    return;
  }
  OwnedGlyph glyph(loaded);

  if (outline > 0) {
    // FreeType takes the width in 64ths of a pixel: 1.5 becomes 96. Holes are filled before
    // stroking, while the contours still have their first shape.
    const FT_Pos width = std::lround(outline * FIXED_POINT_ONE);
    FillNarrowHoles(reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline, width);
    FT_Stroker stroker = _libraries->stroker.get();
    FT_Stroker_Set(stroker, width, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps just the outer border, which is then filled as a solid, so the result is the grown
    // glyph and not a hollow line.
    if (!Convert(glyph, [&](FT_Glyph* raw) { return FT_Glyph_StrokeBorder(raw, stroker, false, true); }))
      return;
  }
  if (!Convert(glyph,
               [](FT_Glyph* raw) { return FT_Glyph_To_Bitmap(raw, FT_RENDER_MODE_NORMAL, nullptr, true); })) {
    return;
  }

  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
  bitmap.width = static_cast<int>(drawn.bitmap.width);
  bitmap.height = static_cast<int>(drawn.bitmap.rows);
  bitmap.left = drawn.left;
  bitmap.top = drawn.top;
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows may be padded: with a width of 5 and a pitch of 8, five bytes are copied and three
    // skipped, so coverage has no gaps.
    const uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
}

}  // namespace magpie
