#include "platform/system/installed_device.h"

#include <random>

#include <fmt/format.h>

#include "engine/ports/preferences.h"
#include "platform/system/environment.h"

namespace magpie {
namespace {

constexpr std::string_view IDENTIFIER_KEY = "deviceId";
constexpr std::size_t IDENTIFIER_DIGITS = 32;

bool IsIdentifier(std::string_view text) {
  return text.size() == IDENTIFIER_DIGITS && text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace

InstalledDevice::InstalledDevice(Preferences& preferences, std::uint64_t seed)
    : _identifier(preferences.GetString(IDENTIFIER_KEY).value_or("")), _culture(SystemCulture()) {
  if (!IsIdentifier(_identifier)) {
    std::mt19937_64 random(seed);
    const std::uint64_t high = random();
    _identifier = fmt::format("{:016x}{:016x}", high, random());
    preferences.SetString(IDENTIFIER_KEY, _identifier);
  }
}

std::string InstalledDevice::PlatformName() const {
  return MAGPIE_PLATFORM_NAME;
}

std::string InstalledDevice::ApplicationVersion() const {
  return MAGPIE_VERSION;
}

}  // namespace magpie
