/*
 * Turns marked-up text into one row of glyphs. Shape first strips the markup, noting where the
 * underline flips, then cuts the plain text into runs of one face and has ShapeRun append their
 * glyphs with flags. Byte offsets into the plain text tie it together: clusters, underline flips
 * and line breaks all use them. FindBreaks works on the result of the last Shape and does nothing
 * when repeated.
 */
#include "engine/text/shaped_text.h"

#include <utility>

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include "engine/core/app_local.h"
#include "engine/text/line_breaker.h"

namespace magpie {
namespace {

constexpr std::string_view UNDERLINE_ON = "<u>";
constexpr std::string_view UNDERLINE_OFF = "</u>";
// Enough for any counter or clock, so that they never allocate as they grow.
constexpr size_t RESERVED_GLYPHS = 16;

constexpr float LINE_SPACING = 1.22f;
constexpr float SQUARE_SCRIPT_LINE_SPACING = 1.32f;
// Thai stacks marks above and below its letters.
constexpr float THAI_LINE_SPACING = 1.45f;

// Scratch space that ShapeRun clears before each use.
struct RunBuffer {
  std::vector<ShapedGlyph> glyphs;
};

float LineSpacingFor(UChar32 character) {
  if (uscript_hasScript(character, USCRIPT_THAI)) return THAI_LINE_SPACING;
  const bool isWide = u_getIntPropertyValue(character, UCHAR_EAST_ASIAN_WIDTH) == U_EA_WIDE;
  return isWide ? SQUARE_SCRIPT_LINE_SPACING : LINE_SPACING;
}

// A mark stays with its letter. A character that no face has goes to the current one, which reports it.
FontFace* FaceFor(UChar32 character, std::span<FontFace* const> faces, FontFace* current) {
  // An accent after a letter stays in the letter's face if that face has it, even when an earlier
  // face has it too; otherwise the run would be cut between them.
  if ((U_GET_GC_MASK(character) & U_GC_M_MASK) != 0 && current->Has(character)) return current;
  const auto found = std::ranges::find_if(faces, [&](const FontFace* face) { return face->Has(character); });
  return found != faces.end() ? *found : current;
}

// Reads the character at the offset and moves past it. Broken UTF-8 reads as the replacement character.
UChar32 NextCharacter(const std::string& text, size_t& offset) {
  UChar32 character = 0;
  U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);  // NOLINT(bugprone-*): ICU's macro
  return character;
}

}  // namespace

ShapedText::ShapedText() {
  _glyphs.reserve(RESERVED_GLYPHS);
}

void ShapedText::Shape(std::string_view markup, std::span<FontFace* const> faces, std::string_view language) {
  ReadMarkup(markup);
  // Kept for FindBreaks, which may run much later, after the caller's view is gone.
  _language = language;
  _glyphs.clear();
  _hasBreaks = false;
  _lineSpacing = LINE_SPACING;
  _hasEveryGlyph = !faces.empty() || _plain.empty();
  if (faces.empty()) return;

  FontFace* runFace = faces.front();
  size_t runBegin = 0;
  for (size_t next = 0; next < _plain.size();) {
    const size_t offset = next;
    const UChar32 character = NextCharacter(_plain, next);
    // The tallest script decides for the whole text: one Thai letter spaces every line at 1.45.
    _lineSpacing = std::max(_lineSpacing, LineSpacingFor(character));
    FontFace* face = FaceFor(character, faces, runFace);
    if (face == runFace) continue;
    // In "ab漢", with the last character in another face, this shapes bytes 0 to 2 and the call
    // after the loop shapes 2 to 5. If the very first character changes the face, the run is empty
    // and ShapeRun skips it.
    ShapeRun(*runFace, runBegin, offset);
    runFace = face;
    runBegin = offset;
  }
  ShapeRun(*runFace, runBegin, _plain.size());
}

void ShapedText::FindBreaks(LineBreaker& breaker) {
  if (std::exchange(_hasBreaks, true)) return;
  const std::vector<bool>& breaks = breaker.Find(_plain, _language);
  // The first glyph starts a line anyway. Of several glyphs in one cluster only the first may
  // start one, so a letter is not parted from its marks.
  for (size_t i = 1; i < _glyphs.size(); ++i) {
    _glyphs[i].mayStartLine = breaks[_glyphs[i].cluster] && _glyphs[i].cluster != _glyphs[i - 1].cluster;
  }
}

void ShapedText::ReadMarkup(std::string_view markup) {
  _plain.clear();
  _underlineFlips.clear();
  while (!markup.empty()) {
    // An even number of flips means that the underline is off, so only the opening tag is sought;
    // a stray closing tag or a nested opening one stays as text. "a<u>bc</u>d" gives "abcd" with
    // flips at 1 and 3. An underline left open runs to the end.
    const std::string_view tag = _underlineFlips.size() % 2 == 0 ? UNDERLINE_ON : UNDERLINE_OFF;
    const size_t found = markup.find(tag);
    _plain += markup.substr(0, found);
    if (found == std::string_view::npos) break;
    _underlineFlips.push_back(_plain.size());
    markup.remove_prefix(found + tag.size());
  }
  // Swaps byte for byte, so the flips recorded above stay right.
  std::ranges::replace_if(_plain, [](char c) { return c == '\t' || c == '\r'; }, ' ');
}

void ShapedText::ShapeRun(FontFace& face, size_t begin, size_t end) {
  if (begin == end) return;
  std::vector<ShapedGlyph>& run = AppLocal<RunBuffer>().glyphs;
  run.clear();
  face.Shape(_plain, begin, end, _language, run);

  for (const ShapedGlyph& shaped : run) {
    Glyph& glyph = _glyphs.emplace_back(Glyph{shaped});
    size_t offset = glyph.cluster;
    const UChar32 character = NextCharacter(_plain, offset);
    glyph.isLineFeed = character == '\n';
    // ICU counts a line feed as whitespace here, but not a no-break space.
    glyph.isSpace = u_isWhitespace(character);
    // Counts the flips at or before the glyph. With flips at 1 and 3, offset 1 gives one, which is
    // odd and underlined; offset 3 gives two, which is not.
    const auto flips = std::ranges::upper_bound(_underlineFlips, glyph.cluster) - _underlineFlips.begin();
    glyph.isUnderlined = flips % 2 == 1;
    // Index 0 is a font's glyph for characters it lacks.
    if (glyph.index == 0 && !glyph.isSpace) _hasEveryGlyph = false;
  }
}

}  // namespace magpie
