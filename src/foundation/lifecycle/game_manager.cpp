/*
 * Brings the application up in two coroutines. OnCreated secures the two components, forwards
 * focus and pause changes, and launches StartUp, which loads the tables, then the remote config,
 * and then starts the outside services. OnStart launches OpenInterface, which waits for the
 * interface before the tick begins. Neither coroutine waits for the other, so code reached from
 * the interface can't assume that StartUp has finished.
 */
#include "foundation/lifecycle/game_manager.h"

#include "engine/core/display.h"
#include "engine/core/frame_time.h"
#include "engine/ports/device.h"
#include "engine/ports/port.h"
#include "foundation/loading/game_loader.h"
#include "foundation/messaging/game_messenger.h"
#include "player_state/data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/k_firebase_tracking.h"
#include "services/attribution/apps_flyer_listener.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {

void GameManager::OnCreated() {
  _timeUpdateService = &GetNode().GetOrAddComponent<magpie::TimeUpdateService>();
  _appsFlyerListener = &GetNode().GetOrAddComponent<magpie::AppsFlyerListener>();
  _onFocus = Display::Current().focusChanged.Subscribe(GameMessenger::Publish<MessageType::ApplicationFocus>);
  _onPause = Display::Current().pauseChanged.Subscribe(GameMessenger::Publish<MessageType::ApplicationPause>);
  StartUp().Forget();
}

void GameManager::OnStart() {
  OpenInterface().Forget();
}

Task<> GameManager::StartUp() {
  // Called for its effect: the shared slot now holds the GameManager found in the scene, and its
  // node is renamed.
  SingleBehaviour::Of<GameManager>();
  GetNode().SurviveSceneLoads();

  Singleton::Of<DataManager>();
  Singleton::Of<KFirebaseTracking>();
  // Subscribed before AdsManager::Init below, so the message is caught even if it is published
  // during that call.
  _onAdsInitSuccess = GameMessenger::Scope<MessageType::AdsInitSuccess>().Subscribe([] {
    Log::Warning("OnAdsInitSuccess => Start Appsflyer");
    Singleton::Of<AppsFlyerManager>().StartSdk();
  });

  co_await GameLoader::PreLoadCsv();
  co_await Singleton::Of<RemoteConfigManager>().Init();

  Device& device = Port<Device>();
  device.InitVibration();
  // Not awaited, so the ads and the device settings below don't wait for it to end.
  Singleton::Of<AppsFlyerManager>().Init(*this).Forget();
  Singleton::Of<AdsManager>().Init();

  device.SetSleepTimeout(Device::NEVER_SLEEP);
  device.SetTargetFrameRate(FrameTime::FRAMES_PER_SECOND);
  device.SetRunInBackground(true);
}

Task<> GameManager::OpenInterface() {
  co_await SingleBehaviour::Of<UIManager>().Init();
  _timeUpdateService->StartUpdateTime();
}

}  // namespace magpie
