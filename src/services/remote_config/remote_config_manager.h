// The values that can be changed from outside the build: the variant of the story levels and the pacing of
// interstitials. They are fetched once at start-up. The named getters never fail: an error, such as a value
// of the wrong kind or a call before Init, goes to the exception log and gives the default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ports/remote_config.h"

namespace magpie {

class RemoteConfigManager {
public:
  // Registers the defaults and fetches. Fails only when there is no service at all.
  Task<> Init();
  static RemoteConfig::Defaults GetDefault();
  void SetDefault();
  // Fetches and activates. An error is logged and leaves the values as they were.
  Task<> FetchData();

  // These three throw.
  std::int64_t GetValueAsLong(std::string_view key) const { return Instance().GetLong(key); }
  bool GetValueAsBool(std::string_view key) const { return Instance().GetBool(key); }
  std::string GetValueAsString(std::string_view key) const { return Instance().GetString(key); }

  int GetABLevelId() const;
  // Seconds.
  int GetDelayFirstInterAdInterval() const;
  int GetDelayInterAdInterval() const;
  bool GetResetInterAfterRewardAd() const;

  // GetABLevelId gives this id for the rest of the run.
  void CheatAbLevelId(int id);

private:
  RemoteConfig& Instance() const;
  int GetInt(std::string_view key, int fallback) const;

  RemoteConfig* _instance = nullptr;
  bool _isCheatAbLevelId = false;
  int _cheatedAbLevelId = 0;
};

}  // namespace magpie
