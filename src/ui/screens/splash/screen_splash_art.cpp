/*
 * Runs a timed loading bar beside the warming of the item pools, then hands over to the gameplay
 * scene. DidPushEnter starts LoadData, which must see both the bar and the preload through before
 * LoadGameScene runs. OnHasInternet can be reached from two sides: from Setup when the device is
 * online, and through the message subscribed in Initialize, until OnDisable ends that
 * subscription.
 */
#include "ui/screens/splash/screen_splash_art.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/assets/attributes.h"
#include "engine/ports/device.h"
#include "engine/ports/port.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/lifecycle/scene_loading.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/utils/level_extension.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "ui/screens/root/constant_ui.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

constexpr float PROGRESS_STEP = 0.01f;
constexpr long FULL_PERCENT = 100;
constexpr auto FULL_BAR_PAUSE = 250ms;

// The bar rushes through its first half and slows down twice.
Seconds WaitAfter(float progress) {
  // At 0.01 a step the waits come to about 50 × 5 ms, 25 × 50 ms and 25 × 125 ms, some 4.6 seconds
  // for the whole bar.
  if (progress <= 0.5f) return 5ms;
  return progress <= 0.75f ? 50ms : 125ms;
}

// Each instance goes back before the next is rented, so the number counts rentals, not instances
// held at once. Zero or less rents nothing.
Task<> WarmPool(std::string key, int times) {
  for (int i = 0; i < times; ++i) {
    const Handle<Node> instance = co_await SingleBehaviour::Of<PoolManager>().Rent(key);
    SingleBehaviour::Of<PoolManager>().Return(key, instance);
  }
}

}  // namespace

Task<> ScreenSplashArt::LoadData() {
  _textVersion->SetText("Version: " + Port<Device>().ApplicationVersion());
  float progress = 0;
  _imageFiller->SetFillAmount(progress);
  // Created before the loop and awaited after it: the bar does not measure the preload, and a full
  // bar still waits for a slow one.
  const Task<> preload = PreloadHomeAssets();
  while (progress < 1) {
    progress += PROGRESS_STEP;
    _imageFiller->SetFillAmount(progress);
    // A hundred float steps of 0.01 add up to slightly less than 1, so the loop takes one more,
    // which rounds to 101. The cap keeps the text at 100%.
    _textInfo->SetText(fmt::format("{0}%", std::min(std::lrint(progress * FULL_PERCENT), FULL_PERCENT)));
    co_await Delay(WaitAfter(progress));
  }
  co_await preload;
  co_await Delay(FULL_BAR_PAUSE);
  LoadGameScene().Forget();
}

Task<> ScreenSplashArt::PreloadHomeAssets() const {
  co_await WarmPool(ConstantUI::SHOP_PACK_ITEM, _shopItemNumber);
  co_await WarmPool(ConstantUI::HOME_LEVEL_ITEM_VIEW, _homeItemNumber);
  co_await WarmPool(ConstantUI::LEVEL_CHALLENGE_GROUP_ITEM, _challengeItemNumber);
}

Task<> ScreenSplashArt::LoadGameScene() {
  co_await Singleton::Of<SceneLoading>().LoadScene(SceneLoading::GAMEPLAY);
  Setup();
}

void ScreenSplashArt::Setup() {
  if (UIExtension::CheckInternetReachable()) OnHasInternet().Forget();
}

Task<> ScreenSplashArt::OnHasInternet() {
  SingleBehaviour::Of<LevelManager>().StartCheckOnline();
  PlayerLevelData& levels = Singleton::Of<DataManager>().Level;
  const int abLevelId = Singleton::Of<RemoteConfigManager>().GetABLevelId();
  // Awaited before Level is read, so that whatever this records already counts in the choice
  // below.
  co_await levels.RecordInterruptedCompletion(abLevelId);

  const int levelId = levels.Level;
  const int mapId = co_await LevelExtension::GetClassicMapId(levelId, abLevelId);
  // On most levels a map id of 0 leads home. On the first story level it does not count as
  // missing, and only progress stored under that id leads home. An id of 12 plays the level
  // without progress and goes home with it.
  const bool hasNoMap = mapId <= 0 && levelId != LevelExtension::FIRST_STORY_LEVEL;
  if (hasNoMap || levels.LevelClassicProgresses.contains(mapId)) {
    SingleBehaviour::Of<UIManager>().LoadScreenHomeMenu(LevelType::CLASSIC).Forget();
  } else {
    SingleBehaviour::Of<LevelManager>().PlayGame(levelId, LevelType::CLASSIC).Forget();
  }
}

void ScreenSplashArt::Configure(const Attributes& attributes) {
  Screen::Configure(attributes);
  _shopItemNumber = attributes.GetInt("shopItemNumber", _shopItemNumber);
  _homeItemNumber = attributes.GetInt("homeItemNumber", _homeItemNumber);
  _challengeItemNumber = attributes.GetInt("challengeItemNumber", _challengeItemNumber);
}

void ScreenSplashArt::OnCreated() {
  _imageFiller = Find<Image>("imageFiller");
  _textInfo = Find<Text>("textInfo");
  _textVersion = Find<Text>("textVersion");
}

Task<> ScreenSplashArt::Initialize(ViewArgs /*args*/) {
  _textInfo->SetText("0%");
  _onHasInternet =
      GameMessenger::Scope<MessageType::OnHasInternet>().Subscribe([this] { return OnHasInternet(); });
  return {};
}

void ScreenSplashArt::DidPushEnter() {
  LoadData().Forget();
}

}  // namespace magpie
