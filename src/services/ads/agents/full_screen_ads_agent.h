// What the agents of the two full-screen formats share: all but their callbacks.
#pragma once

#include <string>
#include <utility>

#include "engine/ports/adverts.h"
#include "engine/ports/port.h"
#include "services/ads/agents/ads_agent.h"

namespace magpie {

// Implements loading, showing and readiness for a full-screen format by passing its format and id
// to the advert port on every call; no state of the advert is cached here.
class FullScreenAdsAgent : public IAdsAgent {
public:
  bool IsReadyAds() const override { return Port<Adverts>().IsReady(_format, _adsId); }
  void LoadAds() override { Port<Adverts>().Load(_format, _adsId); }
  void ShowAds(const std::string& placement) override { Port<Adverts>().Show(_format, _adsId, placement); }
  void HideAds() override {}

protected:
  // Callbacks are registered during construction, before a caller can load through the agent.
  FullScreenAdsAgent(Adverts::Format format, std::string adsId, Adverts::Callbacks callbacks)
      : _format(format), _adsId(std::move(adsId)) {
    Port<Adverts>().SetCallbacks(format, std::move(callbacks));
  }

private:
  Adverts::Format _format;
  std::string _adsId;
};

}  // namespace magpie
