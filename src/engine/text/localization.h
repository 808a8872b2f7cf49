// The languages, the one that is selected, and the texts in it. A table is the asset of its name; it is read
// on first use and holds every language, so lookups never wait. Nothing here throws.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/event.h"
#include "engine/text/locale.h"

namespace magpie {

class Localization {
public:
  static Localization& Current();

  static constexpr std::span<const Locale> AvailableLocales() { return LOCALES; }
  static constexpr const Locale& DefaultLocale() { return LOCALES.front(); }

  const Locale& SelectedLocale() const { return _selected; }
  void SetSelectedLocale(const Locale& locale);

  // The entry in the selected language, with {0}, {1}, ... replaced by the arguments. An entry without that
  // language comes in the default one. A missing entry gives its key and a warning.
  template <class... Args>
  std::string Get(std::string_view table, std::string_view key, const Args&... arguments) const {
    return Fill(Entry(table, key), {fmt::format("{}", arguments)...});
  }

  // Raised when another locale has been selected.
  Event<> localeChanged;

private:
  static constexpr auto LOCALES = std::to_array<Locale>({
      {"English (en)", "en"},
      {"Chinese Simplified (zh)", "zh"},
      {"Chinese Traditional (zh-Hant)", "zh-Hant"},
      {"Japanese (ja)", "ja"},
      {"Korean (ko)", "ko"},
      {"Thai (th)", "th"},
      {"Russian (ru)", "ru"},
  });

  // Braces that name no argument stay as they are.
  static std::string Fill(std::string_view pattern, std::initializer_list<std::string> arguments);
  std::string_view Entry(std::string_view table, std::string_view key) const;

  Locale _selected = DefaultLocale();
};

}  // namespace magpie
