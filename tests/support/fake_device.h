// A device whose answers the test sets, and that notes what it is asked to do.
#pragma once

#include <vector>

#include "engine/ports/device.h"

namespace magpie {

// Answers from public fields that a test may change at any moment, and writes requests into other
// public fields for it to check. Vibrations and opened links pile up in order, while the
// clipboard, frame rate, sleep timeout and background flag keep just the latest value.
class FakeDevice final : public Device {
public:
  std::string Identifier() override { return identifier; }
  std::string Culture() const override { return culture; }
  std::string PlatformName() const override { return "Test"; }
  std::string ApplicationVersion() const override { return "1.2.3"; }
  bool IsNetworkReachable() const override { return isOnline; }
  void CopyToClipboard(std::string_view text) override { clipboard = text; }
  void InitVibration() override { isVibrationReady = true; }
  // Does not look at isVibrationReady, so a test that cares whether InitVibration came first must
  // check the flag itself.
  void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
  void SetSleepTimeout(int seconds) override { sleepTimeout = seconds; }
  void SetRunInBackground(bool runInBackground) override { runsInBackground = runInBackground; }

  std::string identifier = "0123456789abcdeffedcba9876543210";
  std::string culture = "en_US";
  bool isOnline = true;

  std::string clipboard;
  std::vector<std::string> openedLinks;
  bool isVibrationReady = false;
  std::vector<int> vibrations;
  int targetFrameRate = 0;
  int sleepTimeout = 0;
  bool runsInBackground = false;

private:
  // Private, so calls arrive through the base class.
  void OpenInBrowser(std::string_view webAddress) override { openedLinks.emplace_back(webAddress); }
};

}  // namespace magpie
