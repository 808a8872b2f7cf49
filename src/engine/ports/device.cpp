#include "engine/ports/device.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace magpie {
namespace {

// Spaces and control characters have no place in an address, and could split it on its way to the browser.
bool IsWebAddress(std::string_view address) {
  const auto isVisibleAscii = [](char c) { return c > ' ' && c <= '~'; };
  const auto hasScheme = [&](std::string_view scheme) {
    return address.starts_with(scheme) && address.size() > scheme.size();
  };
  return (hasScheme("http://") || hasScheme("https://")) && std::ranges::all_of(address, isVisibleAscii);
}

}  // namespace

std::string Device::Language() const {
  const std::string culture = Culture();
  return culture.substr(0, culture.find('_'));
}

void Device::OpenLink(std::string_view address) {
  if (IsWebAddress(address)) {
    OpenInBrowser(address);
  } else {
    Log::Error(fmt::format("Not an http or https link: \"{}\"", address));
  }
}

}  // namespace magpie
