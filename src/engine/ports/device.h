// The phone or computer that the game runs on: what it says about itself, and the small services it offers.
// Nothing here throws. What a device cannot do, it leaves undone.
#pragma once

#include <string>
#include <string_view>

namespace magpie {

class Device {
public:
  // The sleep time-out that keeps the screen on.
  static constexpr int NEVER_SLEEP = -1;

  virtual ~Device() = default;

  // 32 hex digits that stay the same from run to run.
  virtual std::string Identifier() = 0;
  // The player's culture, such as "ru_RU": the language, and the way numbers and dates are written.
  virtual std::string Culture() const = 0;
  // The culture's ISO language code, such as "ru".
  std::string Language() const;
  virtual std::string PlatformName() const = 0;
  virtual std::string ApplicationVersion() const = 0;
  virtual bool IsNetworkReachable() const = 0;

  virtual void CopyToClipboard(std::string_view text) = 0;
  // Opens an http or https address in the browser. Any other is refused with a line in the error log.
  void OpenLink(std::string_view address);

  // Vibrate does nothing before InitVibration.
  virtual void InitVibration() = 0;
  virtual void Vibrate(int milliseconds) = 0;

  // The most frames to draw in a second. The game steps at its own rate regardless.
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  // NEVER_SLEEP keeps the screen on; any other value leaves that to the system.
  virtual void SetSleepTimeout(int seconds) = 0;
  // Whether the game goes on stepping while another application has the focus.
  virtual void SetRunInBackground(bool runInBackground) = 0;

private:
  virtual void OpenInBrowser(std::string_view webAddress) = 0;
};

}  // namespace magpie
