// The root of the application. It stands in the loading scene and survives scene loads. When it is created it
// brings up the player's state, the tables and the outside services; on its first frame it opens the
// interface and starts the tick. The two routines run side by side, and an error ends only the one that
// raised it. Afterwards it passes the application's focus and pause changes to the bus.
#pragma once

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/messaging/subscription.h"
#include "foundation/tick/time_update_service.h"

namespace magpie {

class AppsFlyerListener;

class GameManager : public Component {
public:
  // Both are components of this node, which are added when the scene does not have them.
  magpie::TimeUpdateService& TimeUpdateService() const { return *_timeUpdateService; }
  magpie::AppsFlyerListener& AppsFlyerListener() const { return *_appsFlyerListener; }

private:
  void OnCreated() override;
  void OnStart() override;

  Task<> StartUp();
  Task<> OpenInterface();

  magpie::TimeUpdateService* _timeUpdateService = nullptr;
  magpie::AppsFlyerListener* _appsFlyerListener = nullptr;
  ISubscription _onAdsInitSuccess;
  Connection _onFocus;
  Connection _onPause;
};

}  // namespace magpie
