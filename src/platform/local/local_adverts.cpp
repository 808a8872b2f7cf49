/*
 * Plays the part of an advert network with two templates and reports each step through the
 * callbacks of the format concerned. Initialize has to finish loading the templates first, as
 * CreateBanner does nothing before that and CanLoad is false. The banner has a refresh loop of its
 * own, while a full-screen advert goes from Load, which sets isLoaded, to Show, which uses it up.
 * _supply and _shownFormat decide what may load or show.
 */
#include "platform/local/local_adverts.h"

#include "engine/assets/asset_store.h"
#include "engine/core/display.h"
#include "engine/scene/template.h"
#include "platform/local/full_screen_advert_view.h"

namespace magpie {
namespace {

constexpr const char* BANNER_TEMPLATE = "advert_banner";
constexpr const char* FULL_SCREEN_TEMPLATE = "advert_full_screen";
constexpr const char* NO_FILL = "No fill";
constexpr auto BANNER_REFRESH_INTERVAL = 60s;

AdInfo Impression(Adverts::Format format, const std::string& unitId, const std::string& placement = {}) {
  // Indexed by the number of the format, as _units is, so the order of the names must follow that
  // of Format.
  constexpr std::array FORMAT_NAMES{"banner", "interstitial", "rewarded"};
  return {unitId, FORMAT_NAMES[static_cast<std::size_t>(format)], "local", placement, 0};
}

// The callback is a copy, since it may replace itself. An error in it must not leave an advert half shown.
template <class Report>
void Call(std::function<void(const Report&)> callback, const Report& report) {
  if (callback) Guarded([&] { callback(report); });
}

template <class View>
View& Instantiate(const char* key) {
  return AssetStore::Current().Get<Template>(key)->Instantiate().RequireComponent<View>();
}

}  // namespace

bool LocalAdverts::IsBannerShown() const {
  return _banner && _banner->IsActiveAndEnabled();
}

void LocalAdverts::Initialize(std::vector<std::string> /*unitIds*/, std::function<void(bool)> onFinished) {
  LoadTemplates(std::move(onFinished)).Forget();
}

void LocalAdverts::SetCallbacks(Format format, Callbacks callbacks) {
  UnitOf(format).callbacks = std::move(callbacks);
}

void LocalAdverts::CreateBanner(const std::string& unitId) {
  // A second call keeps the banner that exists, along with the unit id its clicks report.
  if (_banner || !_hasTemplates) return;
  _banner = Instantiate<AdvertView>(BANNER_TEMPLATE);
  // The banner stays hidden until ShowBanner, though its refresh loop may already be running.
  _banner->SetActive(false);
  _banner->onClicked.AddListener([this, info = Impression(Format::Banner, unitId)] {
    Call(UnitOf(Format::Banner).callbacks.Clicked, info);
  });
}

void LocalAdverts::SetBannerBackgroundColor(const std::string& /*unitId*/, Color color) {
  if (_banner) _banner->SetBackgroundColor(color);
}

void LocalAdverts::StartBannerAutoRefresh(const std::string& unitId) {
  // The former loop is cancelled first; two loops together would move _bannerTurn on twice in each
  // interval.
  _bannerRefresh.Cancel();
  RefreshBanner(Impression(Format::Banner, unitId), _bannerRefresh.Token()).Forget();
}

void LocalAdverts::ShowBanner(const std::string& /*unitId*/) {
  if (_banner) _banner->SetActive(true);
}

void LocalAdverts::HideBanner(const std::string& /*unitId*/) {
  if (_banner) _banner->SetActive(false);
}

bool LocalAdverts::IsReady(Format format, const std::string& /*unitId*/) const {
  // While one full-screen advert shows, no format is ready.
  return _units[static_cast<std::size_t>(format)].isLoaded && CanLoad() && !_shownFormat;
}

void LocalAdverts::Load(Format format, const std::string& unitId) {
  LoadFullScreen(format, Impression(format, unitId)).Forget();
}

void LocalAdverts::Show(Format format, const std::string& unitId, const std::string& placement) {
  // Readiness is read before isLoaded is cleared on the next line. Every Show uses up the loaded
  // advert, even one that fails, so another Load is needed before the next.
  const bool canShow = IsReady(format, unitId) && _supply != Supply::Fail;
  UnitOf(format).isLoaded = false;
  (canShow ? ShowFullScreen(format, Impression(format, unitId, placement)) : FailToShow(format)).Forget();
}

Task<> LocalAdverts::LoadTemplates(std::function<void(bool)> onFinished) {
  const AssetHandle banner = AssetStore::Current().LoadAsync(BANNER_TEMPLATE);
  const AssetHandle fullScreen = AssetStore::Current().LoadAsync(FULL_SCREEN_TEMPLATE);
  // Even if both templates are done at once, onFinished is not called from within Initialize.
  co_await DelayFrame(1);
  co_await WaitUntil([&] { return banner.IsDone() && fullScreen.IsDone(); });
  _hasTemplates = banner.Result<Template>() && fullScreen.Result<Template>();
  onFinished(_hasTemplates);
}

Task<> LocalAdverts::RefreshBanner(AdInfo info, CancellationToken token) {
  // Being a reference, this sees callbacks that SetCallbacks replaces while the loop runs.
  const Callbacks& callbacks = UnitOf(Format::Banner).callbacks;
  co_await DelayFrame(1, token);
  // When the supply runs out or the banner is gone, the loop ends with one LoadFailed. It does not
  // resume by itself: StartBannerAutoRefresh has to be called again.
  while (CanLoad() && _banner) {
    _banner->ShowCreative(_bannerTurn++);
    Call(callbacks.Loaded, info);
    // A hidden banner still changes its creative and reports Loaded, but revenue is reported only
    // for one that can be seen.
    if (IsBannerShown()) Call(callbacks.RevenuePaid, info);
    co_await Delay(BANNER_REFRESH_INTERVAL, token);
  }
  Call(callbacks.LoadFailed, AdError{NO_FILL});
}

Task<> LocalAdverts::LoadFullScreen(Format format, AdInfo info) {
  co_await DelayFrame(1);
  Unit& unit = UnitOf(format);
  // Decided after the frame has passed, so a SetSupply made just after Load still counts.
  unit.isLoaded = CanLoad();
  if (unit.isLoaded) {
    Call(unit.callbacks.Loaded, info);
  } else {
    Call(unit.callbacks.LoadFailed, AdError{NO_FILL});
  }
}

Task<> LocalAdverts::FailToShow(Format format) {
  co_await DelayFrame(1);
  Call(UnitOf(format).callbacks.DisplayFailed, AdError{"The advert could not be displayed"});
}

Task<> LocalAdverts::ShowFullScreen(Format format, AdInfo info) {
  const Callbacks& callbacks = UnitOf(format).callbacks;
  // Covers the screen before the first wait, so that a second tap cannot reach the button that asked.
  const Handle<FullScreenAdvertView> view = Instantiate<FullScreenAdvertView>(FULL_SCREEN_TEMPLATE);
  // From here on IsReady is false, so another Show ends in FailToShow instead of putting a second
  // advert on top.
  _shownFormat = format;
  view->ShowCreative(_fullScreenTurn++);
  view->onClicked.AddListener([this, format, info] { Call(UnitOf(format).callbacks.Clicked, info); });
  // The task is kept and awaited further down, so that Displayed and RevenuePaid are reported
  // before the wait for the player to close the advert.
  const Task<bool> watching = view->Run(format == Format::Rewarded);

  co_await DelayFrame(1);
  Display::Current().SetCovered(true);
  Call(callbacks.Displayed, info);
  Call(callbacks.RevenuePaid, info);

  const bool hasEarnedReward = co_await watching;
  // Run also ends when the view was destroyed from elsewhere, and then the handle is empty.
  if (view) view->GetNode().Destroy();
  // The state is cleared and the cover lifted before the last callbacks, so a Hidden callback
  // finds ShownFormat empty. The reward is reported before Hidden, so whoever acts on Hidden
  // already knows of it.
  _shownFormat.reset();
  Display::Current().SetCovered(false);
  if (hasEarnedReward) Call(callbacks.RewardReceived, info);
  Call(callbacks.Hidden, info);
}

}  // namespace magpie
