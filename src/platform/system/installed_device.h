// What every Device of an installed game answers in the same way, with or without a window: its identifier,
// culture and version.
#pragma once

#include <cstdint>

#include "engine/ports/device.h"

namespace magpie {

class Preferences;

class InstalledDevice : public Device {
public:
  // The first run draws the identifier from the seed and keeps it in the preferences.
  InstalledDevice(Preferences& preferences, std::uint64_t seed);

  std::string Identifier() override { return _identifier; }
  std::string Culture() const override { return _culture; }
  std::string PlatformName() const override;
  std::string ApplicationVersion() const override;

private:
  std::string _identifier;
  std::string _culture;
};

}  // namespace magpie
