// The component through which the attribution service answers. It only logs what it is told.
#pragma once

#include "engine/ports/attribution.h"
#include "engine/scene/component.h"
#include "foundation/utils/k_log.h"

namespace magpie {

class AppsFlyerListener : public Component, public Attribution::Listener {
public:
  void OnInstallSource(std::string_view source) override {
    KLog::Log("[APPSFLYER] Install source: {0}", source);
  }
};

}  // namespace magpie
