// The advert mediation service: a banner at the bottom of the screen and two full-screen formats. No callback
// runs inside the call that caused it; all come on a later frame, on the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace magpie {

// One impression of an advert.
struct AdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;
  std::string NetworkName;
  std::string Placement;
  double Revenue = 0;  // US dollars
};

struct AdError {
  std::string Message;
};

class Adverts {
public:
  enum class Format { Banner, Interstitial, Rewarded };

  // Any of these may be empty. A full-screen advert reports Displayed, RevenuePaid, then RewardReceived if
  // it is a rewarded one that was watched to its end, then Hidden; or it reports DisplayFailed alone.
  struct Callbacks {
    std::function<void(const AdInfo&)> Loaded;
    std::function<void(const AdError&)> LoadFailed;
    std::function<void(const AdInfo&)> Displayed;
    std::function<void(const AdError&)> DisplayFailed;
    std::function<void(const AdInfo&)> Clicked;
    std::function<void(const AdInfo&)> RevenuePaid;
    std::function<void(const AdInfo&)> RewardReceived;
    std::function<void(const AdInfo&)> Hidden;
  };

  virtual ~Adverts() = default;

  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetDataProcessingOptions(std::vector<std::string> options) = 0;

  virtual void SetVerboseLogging(bool isVerbose) = 0;
  virtual void SetSdkKey(std::string key) = 0;
  // Calls back once, successful or not.
  virtual void Initialize(std::vector<std::string> unitIds, std::function<void(bool success)> onFinished) = 0;

  // Replaces the format's callbacks.
  virtual void SetCallbacks(Format format, Callbacks callbacks) = 0;

  // Makes the banner, hidden, at the bottom centre of the screen.
  virtual void CreateBanner(const std::string& unitId) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unitId, Color color) = 0;
  // Loads a banner now and a fresh one from time to time, until a load fails.
  virtual void StartBannerAutoRefresh(const std::string& unitId) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;

  // For the full-screen formats. Showing uses the loaded advert up.
  virtual bool IsReady(Format format, const std::string& unitId) const = 0;
  virtual void Load(Format format, const std::string& unitId) = 0;
  virtual void Show(Format format, const std::string& unitId, const std::string& placement) = 0;
};

}  // namespace magpie
