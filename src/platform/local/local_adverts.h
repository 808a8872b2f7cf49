// Adverts for imaginary products, drawn over the game from the templates "advert_banner" and
// "advert_full_screen". They need no network, collect nothing and earn nothing. As on a phone, the
// application is paused while a full-screen one shows, and hears of the reward after it has resumed.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/core/task.h"
#include "engine/ports/adverts.h"

namespace magpie {

class AdvertView;

class LocalAdverts final : public Adverts {
public:
  // For testing the game's other paths.
  enum class Supply {
    Ready,
    // Nothing loads, and what has loaded is not ready.
    Empty,
    // Full-screen adverts load, but fail to show.
    Fail,
  };

  void SetSupply(Supply supply) { _supply = supply; }
  // The full-screen advert that covers the game, if any.
  std::optional<Format> ShownFormat() const { return _shownFormat; }
  bool IsBannerShown() const;

  void SetHasUserConsent(bool /*hasConsent*/) override {}
  void SetDoNotSell(bool /*doNotSell*/) override {}
  void SetDataProcessingOptions(std::vector<std::string> /*options*/) override {}
  void SetVerboseLogging(bool /*isVerbose*/) override {}
  void SetSdkKey(std::string /*key*/) override {}
  void Initialize(std::vector<std::string> unitIds, std::function<void(bool)> onFinished) override;
  void SetCallbacks(Format format, Callbacks callbacks) override;

  void CreateBanner(const std::string& unitId) override;
  void SetBannerBackgroundColor(const std::string& unitId, Color color) override;
  void StartBannerAutoRefresh(const std::string& unitId) override;
  void ShowBanner(const std::string& unitId) override;
  void HideBanner(const std::string& unitId) override;

  bool IsReady(Format format, const std::string& unitId) const override;
  void Load(Format format, const std::string& unitId) override;
  void Show(Format format, const std::string& unitId, const std::string& placement) override;

private:
  struct Unit {
    Callbacks callbacks;
    bool isLoaded = false;
  };

  Unit& UnitOf(Format format) { return _units[static_cast<std::size_t>(format)]; }
  bool CanLoad() const { return _hasTemplates && _supply != Supply::Empty; }

  Task<> LoadTemplates(std::function<void(bool)> onFinished);
  Task<> RefreshBanner(AdInfo info, CancellationToken token);
  Task<> LoadFullScreen(Format format, AdInfo info);
  Task<> FailToShow(Format format);
  Task<> ShowFullScreen(Format format, AdInfo info);

  Supply _supply = Supply::Ready;
  bool _hasTemplates = false;
  std::array<Unit, 3> _units;
  Handle<AdvertView> _banner;
  CancellationSource _bannerRefresh;
  std::optional<Format> _shownFormat;
  std::size_t _bannerTurn = 0;
  std::size_t _fullScreenTurn = 0;
};

}  // namespace magpie
