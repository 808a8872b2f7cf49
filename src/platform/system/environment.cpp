#include "platform/system/environment.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/log.h"

namespace magpie {
namespace {

bool LeadsOutside(const ifaddrs& entry) {
  const bool hasAddress = entry.ifa_addr != nullptr &&
                          (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (entry.ifa_flags & IFF_UP) != 0 && (entry.ifa_flags & IFF_LOOPBACK) == 0;
}

bool IsMadeOf(std::string_view text, std::size_t smallest, std::size_t largest, int (*isKind)(int)) {
  return text.size() >= smallest && text.size() <= largest &&
         std::ranges::all_of(text, [&](char c) { return isKind(static_cast<unsigned char>(c)) != 0; });
}

// The language and region of a locale name stripped of its codeset and modifier, in the usual case: "pt_BR",
// "es_419" or "pt". Nothing for a name that no culture has, such as one with an empty part, a letter outside
// ASCII or a language of more than three letters.
std::optional<std::string> WellFormedCulture(std::string_view name) {
  const std::size_t separator = name.find_first_of("_-");
  std::string language(name.substr(0, separator));
  if (!IsMadeOf(language, 2, 3, isalpha)) return std::nullopt;
  std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::tolower(c); });
  if (separator == name.npos) return language;

  std::string region(name.substr(separator + 1));
  if (!IsMadeOf(region, 2, 2, isalpha) && !IsMadeOf(region, 3, 3, isdigit)) return std::nullopt;
  std::ranges::transform(region, region.begin(), [](unsigned char c) { return std::toupper(c); });
  return language + '_' + region;
}

}  // namespace

std::string EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string SystemCulture() {
  constexpr const char* DEFAULT_CULTURE = "en_US";
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = EnvironmentVariable(variable);
    const std::string_view name = std::string_view(locale).substr(0, locale.find_first_of(".@"));
    if (locale.empty() || name == "C" || name == "POSIX") continue;
    if (std::optional<std::string> culture = WellFormedCulture(name)) return *std::move(culture);
    Log::Warning(fmt::format("The locale {}={:?} names no culture that the game can use; it uses {}",
                             variable, locale, DEFAULT_CULTURE));
    break;
  }
  return DEFAULT_CULTURE;
}

bool IsAnyNetworkUp() {
  ifaddrs* entries = nullptr;
  if (getifaddrs(&entries) != 0) {
    return true;  // The game refuses to start offline, so a system that will not tell counts as online.
  }
  bool isUp = false;
  for (const ifaddrs* entry = entries; entry != nullptr && !isUp; entry = entry->ifa_next) {
    isUp = LeadsOutside(*entry);
  }
  freeifaddrs(entries);
  return isUp;
}

std::filesystem::path FindAssetFolder() {
  std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  if (!std::filesystem::is_directory(folder) || std::filesystem::is_empty(folder)) {
    throw std::runtime_error(fmt::format("The assets are missing from {}", folder.string()));
  }
  return folder;
}

void SurviveFailedWrites() {
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace magpie
