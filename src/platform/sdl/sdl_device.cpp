#include "platform/sdl/sdl_device.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/system/environment.h"

namespace magpie {

bool SdlDevice::IsNetworkReachable() const {
  return IsAnyNetworkUp();
}

void SdlDevice::CopyToClipboard(std::string_view text) {
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    Log::Warning(fmt::format("Cannot copy to the clipboard: {}", SDL_GetError()));
  }
}

void SdlDevice::InitVibration() {
  // On a desktop the first haptic device would be a game pad lying on the table.
  if (_haptics || SDL_GetPlatform() != std::string_view("Android")) {
    return;
  }
  Guarded([this] {
    _haptics.emplace(SdlSubsystem::Kind::HAPTIC);
    if (SDL_Haptic* vibrator = SDL_HapticOpen(0)) {
      _vibrator.reset(vibrator, SDL_HapticClose);
      SDL_HapticRumbleInit(vibrator);
    }
  });
}

void SdlDevice::Vibrate(int milliseconds) {
  if (_vibrator && milliseconds > 0) {
    SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_vibrator.get()), 1, milliseconds);
  }
}

void SdlDevice::SetSleepTimeout(int seconds) {
  if (seconds == NEVER_SLEEP) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void SdlDevice::OpenInBrowser(std::string_view webAddress) {
  // SDL hands the address to the system's opener as one argument; no shell reads it.
  if (SDL_OpenURL(std::string(webAddress).c_str()) != 0) {
    Log::Warning(fmt::format("Cannot open {}: {}", webAddress, SDL_GetError()));
  }
}

}  // namespace magpie
