// Attribution that stays on the device, in attribution.jsonl. Every install counts as organic, and the
// developer key is not kept.
#pragma once

#include "engine/ports/attribution.h"
#include "platform/local/event_file.h"

namespace magpie {

class LocalAttribution final : public Attribution {
public:
  explicit LocalAttribution(const std::filesystem::path& dataFolder)
      : _file(dataFolder / "attribution.jsonl") {}

  void Initialize(std::string_view developerKey, std::string_view appId, Listener* listener) override;
  void EnableTcfDataCollection(bool isEnabled) override;
  void SetCustomerUserId(std::string_view id) override;
  void Start() override;
  void SendEvent(std::string_view name, const Values& values) override;
  const std::string& InstallId() override;

private:
  EventFile _file;
  Listener* _listener = nullptr;
  std::string _installId;
};

}  // namespace magpie
