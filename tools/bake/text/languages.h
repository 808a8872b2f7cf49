// The game's languages and the fonts that they are set in.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/text/localization.h"

namespace magpie::bake {

struct FontSource {
  std::string_view key;
  std::string_view file;  // Below the system's font folder; of a collection, the first face counts.
};

inline constexpr FontSource LATIN_FONT{"font_latin", "truetype/quicksand/Quicksand-Bold.ttf"};
inline constexpr FontSource THAI_FONT{"font_thai", "truetype/noto/NotoSansThai-Bold.ttf"};
// Each face of this collection holds the glyph forms of all four regions, chosen by the text's language.
inline constexpr FontSource CJK_FONT{"font_cjk", "opentype/noto/NotoSansCJK-Bold.ttc"};

struct Language {
  std::string_view code;
  std::string_view ownName;
  const FontSource* font;  // For whatever the Latin font lacks.
};

// The game's locales, in their order, which is that of a string table's columns.
inline constexpr auto LANGUAGES = std::to_array<Language>({
    {"en", "English", &LATIN_FONT},
    {"zh", "简体中文", &CJK_FONT},
    {"zh-Hant", "繁體中文", &CJK_FONT},
    {"ja", "日本語", &CJK_FONT},
    {"ko", "한국어", &CJK_FONT},
    {"th", "ไทย", &THAI_FONT},
    {"ru", "Русский", &CJK_FONT},
});
static_assert(std::ranges::equal(LANGUAGES, Localization::AvailableLocales(), {}, &Language::code,
                                 &Locale::Code));

}  // namespace magpie::bake
