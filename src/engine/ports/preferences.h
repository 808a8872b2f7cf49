// Small values by key that outlast the process and are no part of the player's progress. They reach the disk
// as the SaveStore's texts do. Nothing here throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace magpie {

class Preferences {
public:
  virtual ~Preferences() = default;

  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  // The fallback stands in for a value that is absent or no integer.
  int GetInt(std::string_view key, int fallback) const;
  void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
};

}  // namespace magpie
