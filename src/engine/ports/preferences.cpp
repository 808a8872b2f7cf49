#include "engine/ports/preferences.h"

#include "engine/core/try_parse.h"

namespace magpie {

// A missing key becomes a text that fails to parse, so one fallback covers both cases.
int Preferences::GetInt(std::string_view key, int fallback) const {
  return TryParse<int>(GetString(key).value_or("")).value_or(fallback);
}

}  // namespace magpie
