// The analytics service: named events with typed parameters, and properties that describe the player. Any
// operation may throw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace magpie {

class Analytics {
public:
  struct Parameter {
    std::string_view Name;
    std::variant<std::nullptr_t, std::int64_t, double, std::string> Value;
  };

  virtual ~Analytics() = default;

  virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace magpie
