/*
 * Looks up texts in string tables for the selected language and fills in their arguments. Entry
 * finds the pattern, falling back to the default language and then to the key itself, and Fill
 * replaces the numbered braces.
 */
#include "engine/text/localization.h"

#include <charconv>

#include "engine/assets/asset_store.h"
#include "engine/core/app_local.h"
#include "engine/text/string_table.h"

namespace magpie {

Localization& Localization::Current() {
  return AppLocal<Localization>();
}

void Localization::SetSelectedLocale(const Locale& locale) {
  // The exchange returns the old locale, which is compared with the new one already in place.
  // Listeners therefore read the new locale, and selecting the same one again raises nothing.
  if (std::exchange(_selected, locale) != _selected) localeChanged.Invoke();
}

std::string Localization::Fill(std::string_view pattern, std::initializer_list<std::string> arguments) {
  std::string text;
  const char* const end = pattern.data() + pattern.size();
  for (const char* next = pattern.data(); next != end; ++next) {
    if (*next == '{') {
      size_t index = 0;
      const auto [after, error] = std::from_chars(next + 1, end, index);
      // With the arguments 3 and 10, "{0} of {1}" becomes "3 of 10", while "{7}" and "{}" are
      // copied as they stand. Inserted text is not scanned again, so braces in an argument are
      // harmless.
      if (error == std::errc() && after != end && *after == '}' && index < arguments.size()) {
        text += std::data(arguments)[index];
        next = after;
        continue;
      }
    }
    text += *next;
  }
  return text;
}

std::string_view Localization::Entry(std::string_view table, std::string_view key) const {
  if (const auto strings = AssetStore::Current().Load(table).Result<StringTable>()) {
    // Find gives null for an empty cell too, so an untranslated entry appears in the default
    // language.
    for (const Locale& locale : {_selected, DefaultLocale()}) {
      if (const std::string* text = strings->Find(key, locale.Code)) return *text;
    }
  }
  Log::Warning(fmt::format("The table {} has no text for {}", table, key));
  return key;
}

}  // namespace magpie
