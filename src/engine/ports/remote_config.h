// Values that a publisher can change without a new build. A key reads as its activated remote value, else as
// its default, else as zero, false or the empty text.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/task.h"

namespace magpie {

class RemoteConfig {
public:
  using Defaults = std::vector<std::pair<std::string, std::variant<int, bool>>>;

  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(const Defaults& defaults) = 0;
  // Gets the remote values, unless that was done less than cacheExpiry ago. Throws when they cannot be had.
  virtual Task<> Fetch(std::chrono::seconds cacheExpiry) = 0;
  // Puts the fetched values into force.
  virtual Task<> Activate() = 0;

  // These two throw for a value of another kind.
  virtual std::int64_t GetLong(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace magpie
