// Reports the milestones of an install to the attribution service, each with the player's id, through one
// gate with an off switch. Every error of the service goes to the exception log; nothing is retried.
#pragma once

#include <string_view>

#include "engine/core/task.h"
#include "engine/ports/attribution.h"
#include "foundation/messaging/subscription.h"
#include "services/analytics/tracking_switch.h"

namespace magpie {

class GameManager;
struct AdsViewMessage;

class AppsFlyerManager {
public:
  // The task is always complete.
  Task<> Init(const GameManager& gameManager);
  // Starts the service, and sends the first-open event five seconds later.
  void StartSdk();
  // Flips the off switch, for this run only, and says so in a toast.
  void DisableTracking();

  void SendEvent(std::string_view eventName, const Attribution::Values& eventValues) const;
  // Is tried once an install, even if the off switch drops it.
  void SendFirstOpenEvent() const;
  void SendCompleteTutorialEvent() const;
  void SendCompleteMapEvent(int mapId) const;
  void SendAdsEvent(const AdsViewMessage& message) const;

private:
  Task<> SendFirstOpenEventLater() const;
  void SendPlayerEvent(std::string_view eventName, Attribution::Values values = {}) const;

  TrackingSwitch _tracking;
  ISubscription _onAdsView;
};

}  // namespace magpie
