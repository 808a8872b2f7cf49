// Keeps one part of SDL started for as long as it lives. The last one to end shuts SDL down.
#pragma once

#include <string_view>

namespace magpie {

// Throws "<what>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(std::string_view what);

class SdlSubsystem {
public:
  enum class Kind { EVENTS, VIDEO, AUDIO, HAPTIC };

  // Throws when the machine lacks what that part needs.
  explicit SdlSubsystem(Kind kind);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

private:
  Kind _kind;
};

}  // namespace magpie
