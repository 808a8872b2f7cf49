/*
 * Writes settings and events as lines through _file, and answers Start through the listener that
 * Initialize has kept.
 */
#include "platform/local/local_attribution.h"

#include "engine/ports/device.h"
#include "engine/ports/port.h"

namespace magpie {

void LocalAttribution::Initialize(std::string_view /*developerKey*/, std::string_view /*appId*/,
                                  Listener* listener) {
  // Only the pointer is kept, so the listener must still exist when Start is called.
  _listener = listener;
}

void LocalAttribution::EnableTcfDataCollection(bool isEnabled) {
  _file.AddProperty("tcf_data_collection", isEnabled ? "true" : "false");
}

void LocalAttribution::SetCustomerUserId(std::string_view id) {
  _file.AddProperty("customer_user_id", id);
}

void LocalAttribution::Start() {
  // The listener is called from within Start itself; without one, nothing is reported.
  if (_listener) _listener->OnInstallSource("organic");
}

void LocalAttribution::SendEvent(std::string_view name, const Values& values) {
  std::vector<Analytics::Parameter> parameters;
  parameters.reserve(values.size());
  for (const auto& [key, value] : values) parameters.push_back({key, value});
  _file.AddEvent(name, parameters);
}

const std::string& LocalAttribution::InstallId() {
  // Built on the first call and kept, so later calls return the same string.
  if (_installId.empty()) _installId = "local-" + Port<Device>().Identifier();
  return _installId;
}

}  // namespace magpie
