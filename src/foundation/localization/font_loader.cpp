/*
 * Sets the fallback of the Latin font to suit a locale. The first LoadFont loads the base font and
 * derives a key from the language code; the second reuses a matching fallback already on the font,
 * or loads that key. Requests share one cancellation source, so only the latest call may install
 * its result.
 */
#include "foundation/localization/font_loader.h"

#include <algorithm>
#include <array>

#include "engine/text/font.h"
#include "foundation/loading/game_loader.h"
#include "foundation/localization/localization_constant.h"

namespace magpie {
namespace {

using Constant = LocalizationConstant;

// Keeps the font of an earlier language, which is slow to load, from replacing that of a later one.
struct FallbackRequest : CancellationSource {};

std::string FallbackKey(std::string_view code) {
  // Cyrillic letters come with the CJK font.
  constexpr std::array CJK_CODES{Constant::CODE_RUSSIAN, Constant::CODE_KOREAN, Constant::CODE_JAPANESE,
                                 Constant::CODE_SIMPLE_CHINESE, Constant::CODE_TRADITIONAL_CHINESE};
  if (code == Constant::CODE_THAILAND) return Constant::FONT_THAI;
  // Whole codes are compared: "zh-Hant" gives the CJK font, while "en" gives an empty key, for
  // which nothing is loaded.
  return std::ranges::find(CJK_CODES, code) != CJK_CODES.end() ? Constant::FONT_CJK : "";
}

}  // namespace

Task<> FontLoader::LoadFont(Locale locale) {
  // Without the base font there is nothing to attach a fallback to, so the call ends with the
  // fonts unchanged.
  if (const auto font = co_await GameLoader::Load<Font>(Constant::FONT_LATIN)) {
    co_await LoadFont(locale, font, FallbackKey(locale.Code));
  }
}

Task<> FontLoader::LoadFont(Locale locale, std::shared_ptr<Font> font, std::string fallbackFontName) {
  FallbackRequest& requests = AppLocal<FallbackRequest>();
  // Cancelling must come before taking the token: it ends the earlier call's request and leaves
  // this one live.
  requests.Cancel();
  const CancellationToken request = requests.Token();

  std::shared_ptr<Font> fallback;
  for (const auto& present : font->Fallbacks()) {
    if (present->Name().find(locale.Code) != std::string::npos) fallback = present;
  }
  if (!fallback && !fallbackFontName.empty()) fallback = co_await GameLoader::Load<Font>(fallbackFontName);
  if (!request.IsCancelled()) font->SetFallbacks({fallback});
}

}  // namespace magpie
