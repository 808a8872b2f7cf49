// The keys of the remote configuration and their defaults. Intervals are seconds.
#pragma once

namespace magpie {

// Pairs each remote key with the value used until the service supplies another.
// RemoteConfigManager registers these defaults with the service, and its named getters fall back
// on the same constants, so a change here reaches both.
struct ConstantRemoteConfig {
  static constexpr const char* AB_STORY_LEVEL = "ab_story_level";
  static constexpr const char* AB_LEVEL = "ab_level";
  static constexpr const char* DELAY_FIRST_INTERS_AD_INTERVAL = "delay_first_inters_ad_interval";
  static constexpr const char* INTERSTITIAL_AD_INTERVAL = "interstitial_ad_interval";
  static constexpr const char* DELAY_FIRST_INTERS_NEW_SESSION = "delay_first_inters_new_session";
  static constexpr const char* RESET_INTER_AD_INTERVAL_AFTER_REWARD_AD =
      "reset_inter_ad_interval_after_reward_ad";

  static constexpr int DEFAULT_AB_STORY_LEVEL = 0;
  static constexpr int DEFAULT_AB_LEVEL = 0;
  // 180 s are three minutes.
  static constexpr int DEFAULT_DELAY_FIRST_INTERS_AD_INTERVAL = 180;
  static constexpr int DEFAULT_INTERSTITIAL_AD_INTERVAL = 120;
  static constexpr int DEFAULT_DELAY_FIRST_INTERS_NEW_SESSION = 120;
  static constexpr bool DEFAULT_RESET_INTER_AD_INTERVAL_AFTER_REWARD_AD = true;

  // Not a remote key: it is passed to Fetch as a number of seconds.
  static constexpr int CACHE_EXPIRED_TIME = 120;
};

}  // namespace magpie
