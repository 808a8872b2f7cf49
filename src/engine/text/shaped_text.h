// A text turned into one long row of glyphs, in ems, ready to be cut into lines at any size. It understands
// line feeds and the markup <u>...</u>; any other angle bracket is text. Shaping again reuses the memory.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_face.h"

namespace magpie {

class LineBreaker;

class ShapedText {
public:
  struct Glyph : ShapedGlyph {
    bool isSpace = false;
    bool isLineFeed = false;
    bool isUnderlined = false;
    // Set by FindBreaks.
    bool mayStartLine = false;
  };

  ShapedText();

  // Takes each character from the first face that has it. The faces must outlive the use of the glyphs.
  void Shape(std::string_view markup, std::span<FontFace* const> faces, std::string_view language);
  // Marks the glyphs that may start a line. It is a step of its own since most texts never need a second
  // line.
  void FindBreaks(LineBreaker& breaker);

  // The text without its markup.
  const std::string& Plain() const { return _plain; }
  std::span<const Glyph> Glyphs() const { return _glyphs; }
  bool HasEveryGlyph() const { return _hasEveryGlyph; }
  // The distance between baselines that the text's scripts need, in ems.
  float LineSpacing() const { return _lineSpacing; }

private:
  void ReadMarkup(std::string_view markup);
  void ShapeRun(FontFace& face, size_t begin, size_t end);

  std::string _plain;
  std::string _language;
  // The offsets in the plain text at which the underline goes on or off.
  std::vector<size_t> _underlineFlips;
  std::vector<Glyph> _glyphs;
  bool _hasEveryGlyph = true;
  bool _hasBreaks = false;
  float _lineSpacing = 0;
};

}  // namespace magpie
