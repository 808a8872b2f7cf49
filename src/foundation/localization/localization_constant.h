// The string tables, the languages that need a font of their own, and the asset keys of the fonts.
#pragma once

namespace magpie {

struct LocalizationConstant {
  static constexpr const char* TABLE_COMMON = "Common";
  static constexpr const char* TABLE_GAMEPLAY = "Gameplay";

  static constexpr const char* CODE_SIMPLE_CHINESE = "zh";
  static constexpr const char* CODE_TRADITIONAL_CHINESE = "zh-Hant";
  static constexpr const char* CODE_JAPANESE = "ja";
  static constexpr const char* CODE_KOREAN = "ko";
  static constexpr const char* CODE_THAILAND = "th";
  static constexpr const char* CODE_RUSSIAN = "ru";

  static constexpr const char* FONT_LATIN = "font_latin";
  static constexpr const char* FONT_THAI = "font_thai";
  static constexpr const char* FONT_CJK = "font_cjk";
};

}  // namespace magpie
