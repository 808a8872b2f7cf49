// The real device, through SDL. It needs a window to be open for the clipboard and the screen's sleep.
#pragma once

#include <memory>
#include <optional>

#include "platform/sdl/sdl_subsystem.h"
#include "platform/system/installed_device.h"

namespace magpie {

class SdlDevice final : public InstalledDevice {
public:
  using InstalledDevice::InstalledDevice;

  bool IsNetworkReachable() const override;
  void CopyToClipboard(std::string_view text) override;
  // Only a phone vibrates.
  void InitVibration() override;
  void Vibrate(int milliseconds) override;
  void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }
  void SetSleepTimeout(int seconds) override;
  void SetRunInBackground(bool runInBackground) override { _runsInBackground = runInBackground; }

  // For the main loop. A rate that is not positive sets no limit.
  int TargetFrameRate() const { return _targetFrameRate; }
  bool RunsInBackground() const { return _runsInBackground; }

private:
  void OpenInBrowser(std::string_view webAddress) override;

  std::optional<SdlSubsystem> _haptics;
  std::shared_ptr<void> _vibrator;
  int _targetFrameRate = 0;
  bool _runsInBackground = true;
};

}  // namespace magpie
