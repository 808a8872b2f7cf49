// Remote values from remote_config.json, a flat object that is read and never written. Without the file there
// are none; a malformed one fails the fetch. A value may also be written as text: "30" is the number 30.
#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/date_time.h"
#include "engine/ports/remote_config.h"

namespace magpie {

class LocalRemoteConfig final : public RemoteConfig {
public:
  explicit LocalRemoteConfig(const std::filesystem::path& dataFolder)
      : _path(dataFolder / "remote_config.json") {}

  void SetDefaults(const Defaults& defaults) override;
  Task<> Fetch(std::chrono::seconds cacheExpiry) override;
  Task<> Activate() override;

  std::int64_t GetLong(std::string_view key) const override;
  bool GetBool(std::string_view key) const override;
  std::string GetString(std::string_view key) const override;

private:
  using Values = std::map<std::string, std::string, std::less<>>;

  Values ReadFile() const;
  const std::string* Find(std::string_view key) const;

  std::filesystem::path _path;
  Values _defaults;
  Values _fetched;
  Values _active;
  std::optional<DateTime> _fetchTime;
};

}  // namespace magpie
