// One typeface of a font file: which characters it has, how a run of them becomes glyphs, and what a glyph
// looks like. Lengths are in ems unless they are said to be pixels. It may be made on any thread and is then
// used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace magpie {

class FontFace;

struct ShapedGlyph {
  FontFace* face = nullptr;
  // 0 stands for a character that the face lacks.
  uint32_t index = 0;
  // Where the glyph's character begins in the text, in bytes. A letter and its marks share a cluster.
  uint32_t cluster = 0;
  float advance = 0;
  Vec2 offset{0};
};

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  // The top left corner, seen from the pen on the baseline; in pixels, y up.
  int left = 0;
  int top = 0;
  // A byte a pixel, top row first.
  std::vector<uint8_t> coverage;
};

class FontFace {
public:
  // Throws when the bytes are not a scalable font.
  explicit FontFace(std::string file);
  ~FontFace();

  // Equal for faces made from the same file.
  uint64_t Id() const { return _id; }
  bool Has(char32_t character) const;

  // Appends the glyphs for the bytes [begin, end) of a UTF-8 text. The language, a locale code, chooses
  // between the regional forms of a character.
  void Shape(std::string_view text, size_t begin, size_t end, std::string_view language,
             std::vector<ShapedGlyph>& glyphs);

  // Draws a glyph at an em of `size` pixels, grown by `outline` pixels all round. A blank or damaged glyph
  // gives an empty bitmap.
  void Rasterise(uint32_t index, int size, float outline, GlyphBitmap& bitmap);

private:
  struct Libraries;

  std::string _file;
  uint64_t _id;
  std::unique_ptr<Libraries> _libraries;
};

}  // namespace magpie
