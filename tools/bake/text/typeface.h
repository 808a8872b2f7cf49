// A font file as the bake uses it: to ask for glyphs, to cut down and to draw with.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <hb.h>

#include "bake/pictures/bitmap.h"
#include "engine/core/color.h"

namespace magpie::bake {

// Throws std::runtime_error for text that is not UTF-8.
std::u32string DecodeUtf8(std::string_view text);

class Typeface {
public:
  // Throws std::runtime_error when the bytes are no font.
  explicit Typeface(std::string_view bytes);

  bool Has(char32_t character) const;

  // A font file of one face, without hinting, that has those of the characters that this one has and keeps
  // their forms for every language.
  std::string Subset(std::u32string_view characters) const;

  // One line of text, `size` pixels to the em, on a bitmap as wide as it needs and `height` high, with the
  // middle of the capitals in the middle.
  Bitmap Render(std::string_view text, std::string_view language, float size, int height, Color color) const;

private:
  std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> _font{nullptr, hb_font_destroy};
};

}  // namespace magpie::bake
