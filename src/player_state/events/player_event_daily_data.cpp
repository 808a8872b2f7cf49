#include "player_state/events/player_event_daily_data.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/instances/singleton.h"
#include "foundation/utils/level_extension.h"
#include "player_state/require_table.h"
#include "player_state/saturating.h"
#include "player_state/tables/level_event_daily_reward.h"

namespace magpie {

bool PlayerEventDailyData::HasPlayedToday() const {
  return PlayedTime >= Singleton::Of<TimeManager>().Midnight();
}

void PlayerEventDailyData::Initialize() {
  // With no day open there is no level to play, so the first one opens even if the clock was set back.
  if (HasPlayedToday() && Level > 0) {
    return;
  }
  StarNumber = 0;
  Level = Level < MAX_LEVEL ? Level + 1 : 1;
  PlayId = 0;
}

void PlayerEventDailyData::OnPlay() {
  PlayId = SaturatingAdd(PlayId, 1);
  if (!HasPlayedToday()) {
    PlayedTime = Singleton::Of<TimeManager>().Time();
  }
}

DateTime PlayerEventDailyData::GetStartPlayTime(int stage) {
  if (stage == 0) {
    _startPlayTime = Singleton::Of<TimeManager>().Time();
  }
  return _startPlayTime;
}

int PlayerEventDailyData::GetCurrentDailyLevelId() const {
  return LevelExtension::GetDailyLevelId(0, Level);
}

int PlayerEventDailyData::GetStarNumber(int interval) {
  if (interval < LIMIT_THREE_STARS_INTERVAL) {
    return MAX_STARS;
  }
  return interval < LIMIT_TWO_STARS_INTERVAL ? 2 : 1;
}

Task<std::optional<Resource>> PlayerEventDailyData::ClaimRewards(int interval) {
  const int stars = GetStarNumber(interval);
  if (StarNumber >= stars) {
    co_return std::nullopt;
  }
  const auto table = co_await RequireTable<LevelEventDailyReward>();
  int coins = 0;
  // Another claim may have raised the stars during the load; each star still pays once.
  for (int star = StarNumber + 1; star <= stars; ++star) {
    const Resource* reward = table->GetRewards(star);
    if (!reward) {
      throw std::runtime_error(fmt::format("The daily event has no reward for star {}", star));
    }
    coins = SaturatingAdd(coins, reward->resourceNumber);
  }
  StarNumber = std::max(StarNumber, stars);
  co_return coins == 0 ? std::nullopt : std::optional(Resource::Coins(coins));
}

}  // namespace magpie
