/*
 * Connects the game to the remote configuration service and reads typed values from it. Init binds
 * the service, registers the defaults, then fetches and activates. The named getters start from
 * the default and replace it only when a guarded read succeeds.
 */
#include "services/remote_config/remote_config_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/ports/port.h"
#include "foundation/utils/k_log.h"
#include "services/remote_config/constant_remote_config.h"

namespace magpie {
namespace {

using Key = ConstantRemoteConfig;

}  // namespace

Task<> RemoteConfigManager::Init() {
  // Must come first, since SetDefault and FetchData both reach the service through Instance.
  _instance = &Port<RemoteConfig>();
  SetDefault();
  co_await FetchData();
  Log::Info("Fetched remote config data");
}

RemoteConfig::Defaults RemoteConfigManager::GetDefault() {
  return {
      {Key::AB_STORY_LEVEL, Key::DEFAULT_AB_STORY_LEVEL},
      {Key::AB_LEVEL, Key::DEFAULT_AB_LEVEL},
      {Key::DELAY_FIRST_INTERS_AD_INTERVAL, Key::DEFAULT_DELAY_FIRST_INTERS_AD_INTERVAL},
      {Key::INTERSTITIAL_AD_INTERVAL, Key::DEFAULT_INTERSTITIAL_AD_INTERVAL},
      {Key::DELAY_FIRST_INTERS_NEW_SESSION, Key::DEFAULT_DELAY_FIRST_INTERS_NEW_SESSION},
      {Key::RESET_INTER_AD_INTERVAL_AFTER_REWARD_AD, Key::DEFAULT_RESET_INTER_AD_INTERVAL_AFTER_REWARD_AD}};
}

void RemoteConfigManager::SetDefault() {
  Guarded([&] { Instance().SetDefaults(GetDefault()); });
}

Task<> RemoteConfigManager::FetchData() {
  try {
    co_await Instance().Fetch(std::chrono::seconds(Key::CACHE_EXPIRED_TIME));
    // Fetched values are activated in a second step. If Fetch throws, this is not reached and the
    // active values stay.
    co_await Instance().Activate();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

int RemoteConfigManager::GetABLevelId() const {
  // A separate flag marks the override, so any id can be forced, 0 included. The service is not
  // asked then.
  return _isCheatAbLevelId ? _cheatedAbLevelId : GetInt(Key::AB_STORY_LEVEL, Key::DEFAULT_AB_STORY_LEVEL);
}

int RemoteConfigManager::GetDelayFirstInterAdInterval() const {
  return GetInt(Key::DELAY_FIRST_INTERS_AD_INTERVAL, Key::DEFAULT_DELAY_FIRST_INTERS_AD_INTERVAL);
}

int RemoteConfigManager::GetDelayInterAdInterval() const {
  return GetInt(Key::INTERSTITIAL_AD_INTERVAL, Key::DEFAULT_INTERSTITIAL_AD_INTERVAL);
}

bool RemoteConfigManager::GetResetInterAfterRewardAd() const {
  bool value = Key::DEFAULT_RESET_INTER_AD_INTERVAL_AFTER_REWARD_AD;
  // An error in the read leaves the default that was assigned above.
  Guarded([&] { value = GetValueAsBool(Key::RESET_INTER_AD_INTERVAL_AFTER_REWARD_AD); });
  return value;
}

void RemoteConfigManager::CheatAbLevelId(int id) {
  _isCheatAbLevelId = true;
  _cheatedAbLevelId = id;
  KLog::Log("Cheated ab level id: {0}", _cheatedAbLevelId);
}

RemoteConfig& RemoteConfigManager::Instance() const {
  // Turns a call before Init into an exception that the guarded callers can log, in place of a
  // null dereference.
  if (!_instance) throw std::logic_error("The remote configuration has not been initialised");
  return *_instance;
}

int RemoteConfigManager::GetInt(std::string_view key, int fallback) const {
  int result = fallback;
  Guarded([&] {
    const std::int64_t value = GetValueAsLong(key);
    // The service gives 64 bits. A value of 3,000,000,000 would turn negative in a 32-bit int;
    // here it throws inside the guard, so result keeps the fallback.
    if (!std::in_range<int>(value))
      throw std::out_of_range(fmt::format("The remote value {} is out of range", key));
    result = static_cast<int>(value);
  });
  return result;
}

}  // namespace magpie
