// The device under a script's control: its network is a switch, and it touches nothing outside the process.
#pragma once

#include <string>

#include "engine/core/log.h"
#include "platform/system/installed_device.h"

namespace magpie::playtest {

class ScriptedDevice final : public InstalledDevice {
public:
  using InstalledDevice::InstalledDevice;

  bool IsNetworkReachable() const override { return isOnline; }
  void CopyToClipboard(std::string_view text) override { clipboard = text; }
  void InitVibration() override {}
  void Vibrate(int) override {}
  void SetTargetFrameRate(int) override {}
  void SetSleepTimeout(int) override {}
  void SetRunInBackground(bool) override {}

  bool isOnline = true;
  std::string clipboard;
  std::string lastLink;

private:
  void OpenInBrowser(std::string_view webAddress) override {
    lastLink = webAddress;
    Log::Info("The browser would open " + lastLink);
  }
};

}  // namespace magpie::playtest
