#include "platform/system/environment.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace magpie {
namespace {

bool LeadsOutside(const ifaddrs& entry) {
  const bool hasAddress = entry.ifa_addr != nullptr &&
                          (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (entry.ifa_flags & IFF_UP) != 0 && (entry.ifa_flags & IFF_LOOPBACK) == 0;
}

}  // namespace

std::string EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string SystemCulture() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = EnvironmentVariable(variable);
    std::string culture = locale.substr(0, locale.find_first_of(".@"));
    if (!culture.empty() && culture != "C" && culture != "POSIX") {
      return culture;
    }
  }
  return "en_US";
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
