// The names of the user properties that describe the player to analytics.
#pragma once

namespace magpie {

// Lists the keys for values that describe the player rather than one event, from identity and play
// time to purchases, advert revenue and coins.
struct FirebasePropertyName {
  static constexpr const char* PLAYER_ID = "player_id";
  static constexpr const char* APPSFLYER_ID = "appsflyer_id";
  static constexpr const char* CREATED_TIMESTAMP = "created_timestamp";
  static constexpr const char* ONLINE_TIME = "online_time";
  static constexpr const char* MAX_MAP = "max_map";
  static constexpr const char* IAP_COUNT = "iap_count";
  static constexpr const char* IAP_REVENUE = "iap_revenue";
  static constexpr const char* INTER_ADS = "inter_ads";
  // EarnSource::REWARDED_ADS has the same text, but there it names the source of a gain.
  static constexpr const char* REWARDED_ADS = "rewarded_ads";
  static constexpr const char* INTER_REVENUE = "inter_revenue";
  static constexpr const char* REWARDED_REVENUE = "rewarded_revenue";
  static constexpr const char* REMAINING_COIN = "remaining_coin";
};

}  // namespace magpie
