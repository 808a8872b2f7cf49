/*
 * Pushes the player's tracked figures to analytics as user properties. The constructor registers
 * the object with the game manager's tick, which leads to UpdateAtFixedInterval; that method
 * compares the TimeManager clock with the last push and calls SetUserProperties once the interval
 * has passed. The creation date's text is cached across pushes, and one text buffer serves all the
 * formatted numbers.
 */
#include "services/analytics/k_firebase_tracking.h"

#include "engine/core/local_time.h"
#include "engine/ports/analytics.h"
#include "engine/ports/attribution.h"
#include "engine/ports/device.h"
#include "engine/ports/port.h"
#include "engine/text/culture.h"
#include "foundation/instances/singleton.h"
#include "foundation/lifecycle/game_manager.h"
#include "foundation/utils/time_extension.h"
#include "player_state/data_manager.h"
#include "player_state/time_manager.h"
#include "services/analytics/firebase_property_name.h"

namespace magpie {
namespace {

// A starting capacity, not a limit: a longer text makes the string grow.
constexpr size_t LONGEST_NUMBER_BYTES = 64;

}  // namespace

// The last update starts at the current time, so the first push by the tick comes a full interval
// after creation.
KFirebaseTracking::KFirebaseTracking()
    : _lastUpdateTime(Singleton::Of<TimeManager>().Time()),
      _updateInterval(TimeExtension::GetRandomLongInterval()) {
  SingleBehaviour::Of<GameManager>().TimeUpdateService().Register(*this);
  // While the splash screen is up.
  CreatedTimeText();
  _numberText.reserve(LONGEST_NUMBER_BYTES);
}

Task<> KFirebaseTracking::UpdateAtFixedInterval() {
  const DateTime now = Singleton::Of<TimeManager>().Time();
  // A clock that was set back must not hold the pushes up until it has caught up.
  _lastUpdateTime = std::min(_lastUpdateTime, now);
  // With an interval of 30 s and a last push at 100 s, a clock set back to 40 s moves the last
  // push to 40, so the next is due at 70 and not at 130.
  if (now - _lastUpdateTime >= _updateInterval) {
    // Stored before the push, so a push that throws, or that stops for want of a player id, is
    // tried again after a full interval and not on the next tick.
    _lastUpdateTime = now;
    SetUserProperties();
  }
  return {};
}

void KFirebaseTracking::SetUserProperties() {
  const DataManager& data = Singleton::Of<DataManager>();
  const std::optional<std::string>& playerId = data.Setting.PlayerId;
  // An absent and an empty id both hold back every property, not just the id.
  if (!playerId || playerId->empty()) return;

  using Name = FirebasePropertyName;
  const PlayerTrackingData& tracking = data.Tracking;
  const Culture culture(Port<Device>().Culture());
  Analytics& analytics = Port<Analytics>();
  analytics.SetUserProperty(Name::PLAYER_ID, *playerId);
  analytics.SetUserProperty(Name::APPSFLYER_ID, Port<Attribution>().InstallId());
  analytics.SetUserProperty(Name::CREATED_TIMESTAMP, CreatedTimeText());
  // The calls of FormatNumber share _numberText, so each result is handed over before the next
  // number is formatted.
  analytics.SetUserProperty(Name::ONLINE_TIME, culture.FormatNumber(tracking.OnlineTime, _numberText));
  analytics.SetUserProperty(Name::MAX_MAP, std::to_string(tracking.MaxMap));
  analytics.SetUserProperty(Name::IAP_COUNT, std::to_string(tracking.IAPCount));
  analytics.SetUserProperty(Name::IAP_REVENUE, culture.FormatNumber(tracking.IAPRevenue, _numberText));
  analytics.SetUserProperty(Name::INTER_ADS, std::to_string(tracking.IntersAdsCount));
  analytics.SetUserProperty(Name::INTER_REVENUE, culture.FormatNumber(tracking.IntersRevenue, _numberText));
  analytics.SetUserProperty(Name::REWARDED_ADS, std::to_string(tracking.RewardedAdsCount));
  analytics.SetUserProperty(Name::REWARDED_REVENUE,
                            culture.FormatNumber(tracking.RewardedRevenue, _numberText));
  analytics.SetUserProperty(Name::REMAINING_COIN, std::to_string(data.GetMoney(MoneyType::COIN)));
}

const std::string& KFirebaseTracking::CreatedTimeText() {
  const DateTime created = Singleton::Of<DataManager>().Tracking.CreatedTime;
  // An empty optional differs from any date, so the first call formats the text.
  if (_createdTime != created) {
    _createdTimeText = Culture(Port<Device>().Culture()).FormatDateTime(LocalTime::WallTime(created));
    // Set after the text, so that a formatting error leaves the old key and the next call tries
    // again.
    _createdTime = created;
  }
  return _createdTimeText;
}

}  // namespace magpie
