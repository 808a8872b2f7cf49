// Gives the base font the one fallback that a language needs for its script. When the fallback does not load,
// text in that script lacks its glyphs.
#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/text/locale.h"

namespace magpie {

class Font;

class FontLoader {
public:
  static Task<> LoadFont(Locale locale);
  // Keeps the present fallback whose name contains the locale's code; else loads the one named, if any.
  static Task<> LoadFont(Locale locale, std::shared_ptr<Font> font, std::string fallbackFontName);
};

}  // namespace magpie
