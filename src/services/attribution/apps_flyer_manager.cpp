/*
 * Sets up the attribution service and turns game milestones into its events. Init hands over the
 * key and the listener and subscribes to advert views; StartSdk starts the service and schedules
 * the first-open event. The milestone methods go through SendPlayerEvent, which adds the player's
 * id, and then through SendEvent, where the off switch is checked.
 */
#include "services/attribution/apps_flyer_manager.h"

#include "engine/core/wait.h"
#include "engine/ports/deployment.h"
#include "engine/ports/port.h"
#include "foundation/instances/singleton.h"
#include "foundation/lifecycle/game_manager.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/k_log.h"
#include "player_state/data_manager.h"
#include "services/ads/ads_view_message.h"
#include "services/attribution/apps_flyer_event_name.h"
#include "services/attribution/apps_flyer_listener.h"
#include "services/attribution/apps_flyer_param.h"
#include "services/attribution/consent_flow.h"

namespace magpie {
namespace {

constexpr auto FIRST_OPEN_DELAY = 5s;

}  // namespace

Task<> AppsFlyerManager::Init(const GameManager& gameManager) {
  Guarded([&] {
    Attribution& service = Port<Attribution>();
    service.Initialize(Port<Deployment>().AttributionKey, "", &gameManager.AppsFlyerListener());
    // Runs only while the stored result is PENDING. Storing HANDLED makes later calls of Init skip
    // this block, unless PENDING is stored again.
    if (!ConsentFlow::HasShowCmpSuccess()) {
      ConsentFlow::SetShowCmpResult(ConsentFlow::HANDLED);
      service.EnableTcfDataCollection(true);
    }
    // The handler captures this, so the manager must stay in place while the subscription lives.
    _onAdsView = GameMessenger::Scope<MessageType::AdsView>().Subscribe(
        [this](const AdsViewMessage& message) { SendAdsEvent(message); });
    KLog::Log("[APPSFLYER] AppsFlyerID: {0}", service.InstallId());
  });
  return {};
}

void AppsFlyerManager::StartSdk() {
  Guarded([&] {
    Port<Attribution>().Start();
    // Nobody waits for this task, and it uses the manager after the delay, so the manager must
    // still exist then. An error in Start skips it.
    SendFirstOpenEventLater().Forget();
  });
}

void AppsFlyerManager::DisableTracking() {
  _tracking.Flip("appsflyer");
}

void AppsFlyerManager::SendEvent(std::string_view eventName, const Attribution::Values& eventValues) const {
  if (_tracking.IsDisabled()) return;
  Guarded([&] {
    Port<Attribution>().SendEvent(eventName, eventValues);
    // Reached only if the service accepted the call without an error.
    KLog::Log("AppsFlyer send event {0}", eventName);
  });
}

void AppsFlyerManager::SendFirstOpenEvent() const {
  auto& tracking = Singleton::Of<DataManager>().Tracking;
  // StartSdk schedules this each time it starts the service; the stored flag stops the repeats.
  if (tracking.LogedFirstOpen) return;
  SendPlayerEvent(AppsFlyerEventName::AF_FIRST_OPEN);
  tracking.OnLogedFirstOpen();
}

void AppsFlyerManager::SendCompleteTutorialEvent() const {
  SendPlayerEvent(AppsFlyerEventName::AF_COMPLETE_TUT);
}

void AppsFlyerManager::SendCompleteMapEvent(int mapId) const {
  // Map 7 gives "af_complete_map_7".
  SendPlayerEvent(fmt::format(AppsFlyerEventName::AF_COMPLETE_MAP, mapId));
}

// The revenue is sent as text with up to 15 significant digits: 0.0125 stays "0.0125", while
// 0.00001 becomes "1E-05".
void AppsFlyerManager::SendAdsEvent(const AdsViewMessage& message) const {
  SendPlayerEvent(AppsFlyerEventName::AF_AD_COMPLETE,
                  {{AppsFlyerParam::AD_TYPE, message.Format},
                   {AppsFlyerParam::ADS_NETWORD, message.AdInfo.NetworkName},
                   {AppsFlyerParam::AD_LOCATION, message.Placement},
                   {AppsFlyerParam::REVENUE, fmt::format("{:.15G}", message.AdInfo.Revenue)}});
}

Task<> AppsFlyerManager::SendFirstOpenEventLater() const {
  co_await Delay(FIRST_OPEN_DELAY);
  SendFirstOpenEvent();
}

void AppsFlyerManager::SendPlayerEvent(std::string_view eventName, Attribution::Values values) const {
  Guarded([&] {
    // The id goes in front of the event's own values, which is why they are taken by value. A
    // missing id does not hold the event back. The guard around this also covers the lookup of the
    // player's data, which the one in SendEvent does not.
    values.emplace(values.begin(), AppsFlyerParam::PLAYER_ID,
                   Singleton::Of<DataManager>().Setting.PlayerId.value_or(""));
    SendEvent(eventName, values);
  });
}

}  // namespace magpie
