// Analytics that stay on the device, in analytics.jsonl.
#pragma once

#include "engine/ports/analytics.h"
#include "platform/local/event_file.h"

namespace magpie {

// Passes events and user properties straight to an EventFile, which writes them before the call
// returns; its std::runtime_error reaches the caller when a line cannot be written.
class LocalAnalytics final : public Analytics {
public:
  explicit LocalAnalytics(const std::filesystem::path& dataFolder) : _file(dataFolder / "analytics.jsonl") {}

  void LogEvent(std::string_view name, std::span<const Parameter> parameters) override {
    _file.AddEvent(name, parameters);
  }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    _file.AddProperty(name, value);
  }

private:
  EventFile _file;
};

}  // namespace magpie
